// Holds a play window's present streaming session. The UI thread fills it; any thread may send through it.
#pragma once

#include "session/YunPlayer.h"

namespace playkit {

class SessionSlot {
public:
    std::shared_ptr<YunPlayer> Get() const { return m_player.Snapshot(); }

    // Null unless the session is connected.
    std::shared_ptr<YunPlayer> Online() const {
        auto player = Get();
        return player && player->IsConnected() ? player : nullptr;
    }

    // Stops the session that it held.
    void Reset(std::shared_ptr<YunPlayer> player = nullptr) {
        if (const auto former = m_player.Exchange(std::move(player)))
            former->stop();
    }

private:
    base::Guarded<std::shared_ptr<YunPlayer>> m_player;
};

} // namespace playkit
