// Connects one feature to the others. Each other file in this folder defines one, and that is all it takes:
//
//     const app::Feature kLogin({.wire = [] {
//         CPageManage::instance().SetPageFactory(PageId::Login, [] { return std::make_unique<CLoginUI>(); });
//     }});
//
// Features are wired in no particular order, so wiring only hands out factories and interfaces. A feature that must
// stop names its step of the program's stop (Stopping.h), whose order is the one that counts. UI thread.
#pragma once

#include "wiring/Stopping.h"

#include <optional>

namespace app {

class Feature {
public:
    struct Hooks {
        // Before the first window is made. It starts no work: the check of all layouts calls it too.
        void (*wire)() = nullptr;
        // After the message loop has ended, while the page still exists.
        std::optional<Stopper> stop;
    };

    explicit Feature(Hooks hooks);

    static void WireAll();
    // The features' stoppers together with the program's own, in the order of their steps.
    static void StopAll(std::span<const Stopper> program);
};

} // namespace app
