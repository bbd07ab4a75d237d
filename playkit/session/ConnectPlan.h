// What a play window tries, in order, to connect its device: a player for each transport, best first, and copies of
// what they need. Made on the UI thread; `Run` waits for the network and belongs on a worker.
#pragma once

#include "session/YunPlayer.h"

#include <functional>
#include <stop_token>
#include <vector>

namespace playkit {

struct ConnectPlan {
    using Opened = std::function<void(const std::shared_ptr<YunPlayer>&)>;

    // The first player whose connection opens; null when none can be reached or `cancel` ends the walk. `opened` is
    // told of that player on the calling thread before the player raises any event.
    std::shared_ptr<YunPlayer> Run(const std::stop_token& cancel, const Opened& opened = {}) const;

    std::vector<std::shared_ptr<YunPlayer>> players;
    DeviceEndpoints endpoints;
    player::Login login;
};

} // namespace playkit
