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

    // Stops the session that it held. A macro being recorded goes on in the new one.
    void Reset(std::shared_ptr<YunPlayer> player = nullptr) {
        if (player && m_macro)
            player->StartMacroRecord(*m_macro);
        if (const auto former = m_player.Exchange(std::move(player)))
            former->stop();
    }

    // Every session from now until `StopMacroRecord` gives its input to the sink as well.
    void StartMacroRecord(MacroSink& sink) {
        m_macro = &sink;
        if (const auto player = Get())
            player->StartMacroRecord(sink);
    }
    void StopMacroRecord() {
        m_macro = nullptr;
        if (const auto player = Get())
            player->StopMacroRecord();
    }

private:
    base::Guarded<std::shared_ptr<YunPlayer>> m_player;
    // Set and read on the UI thread.
    MacroSink* m_macro = nullptr;
};

} // namespace playkit
