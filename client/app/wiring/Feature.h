// Connects one feature to the others. Each other file in this folder defines one, and that is all it takes:
//
//     const app::Feature kLogin({.wire = [] {
//         CPageManage::instance().SetPageFactory(PageId::Login, [] { return std::make_unique<CLoginUI>(); });
//     }});
//
// Features are wired in no particular order, so wiring only hands out factories and interfaces. UI thread.
#pragma once

namespace app {

class Feature {
public:
    struct Hooks {
        // Before the first window is made. It starts no work: the check of all layouts calls it too.
        void (*wire)() = nullptr;
        // After the message loop has ended, while the page still exists.
        void (*stop)() = nullptr;
    };

    explicit Feature(Hooks hooks);

    static void WireAll();
    static void StopAll();
};

} // namespace app
