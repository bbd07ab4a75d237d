// Watches for a control that shows only for a moment, such as a tip.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "driver/Driver.h"

namespace driver {

// Looks, on a thread of its own and from the moment it is made, for the target in the scope's windows. A step that
// takes long on a loaded machine, such as a click that waits for the programs to take it, could otherwise pass over
// the whole life of a tip that it brings up:
//     const Sighting tip(ui.InWindow("MsgTip"), "text=…");
//     ui.Click("btn_save");
//     tip.Wait();
// A state that lasts only a moment, such as a button lit for half a second, is watched for the same way:
//     const Sighting lit(ui, "btn_dir", "selected", [](const Control& button) { return button.selected; });
class Sighting {
public:
    Sighting(const Driver& scope, Target target);
    Sighting(const Driver& scope, Target target, std::string toBe, std::function<bool(const Control&)> holds);
    ~Sighting();
    Sighting(const Sighting&) = delete;
    Sighting& operator=(const Sighting&) = delete;

    // The control as it was first seen; throws Failure when it was not seen within the scope's timeout from now.
    Control Wait() const;
    // The same, without waiting: nothing while it has not been seen.
    std::optional<Control> Seen() const;

private:
    void Watch(const std::stop_token& stop);

    const Driver m_scope;
    const Target m_target;
    const std::string m_toBe;
    const std::function<bool(const Control&)> m_holds;
    mutable std::mutex m_mutex;
    mutable std::condition_variable_any m_seen;
    std::optional<Control> m_found;
    std::jthread m_watcher;
};

} // namespace driver
