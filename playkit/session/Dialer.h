// Runs a play window's connection plan on a thread of its own, so that the window goes on painting, moving and taking
// input while the network makes it wait, and hands the outcome to the UI thread. Made, used and destroyed there.
#pragma once

#include "base/Guarded.h"
#include "base/Lifetime.h"
#include "session/ConnectPlan.h"

#include <thread>

namespace playkit {

class Dialer {
public:
    // The connected player; null when no transport could be reached.
    using Done = std::function<void(std::shared_ptr<YunPlayer>)>;

    Dialer() = default;
    Dialer(const Dialer&) = delete;
    Dialer& operator=(const Dialer&) = delete;
    ~Dialer() { Cancel(); }

    // Cancels the attempt before. `done` runs as a task of the UI thread, unless the attempt is cancelled first.
    void Dial(ConnectPlan plan, Done done);
    // Ends the attempt at once: its wait for the network stops, and a player that it has connected is stopped.
    void Cancel();

private:
    using Opened = base::Guarded<std::shared_ptr<YunPlayer>>;

    base::Lifetime m_attempt;
    // The player that has opened its connection and is on its way to the UI thread.
    std::shared_ptr<Opened> m_opened;
    std::jthread m_thread;
};

} // namespace playkit
