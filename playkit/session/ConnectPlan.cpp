#include "session/ConnectPlan.h"

namespace playkit {

std::shared_ptr<YunPlayer> ConnectPlan::Run(const std::stop_token& cancel, const Opened& opened) const {
    for (const std::shared_ptr<YunPlayer>& player : players) {
        const auto tell = [&] {
            if (opened)
                opened(player);
        };
        if (player->Connect(endpoints, login, cancel, tell))
            return player;
    }
    return nullptr;
}

} // namespace playkit
