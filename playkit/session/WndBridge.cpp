#include "session/WndBridge.h"

#include "base/MessageWindow.h"
#include "session/YunPlayer.h"

namespace playkit {

void WndBridge::Register(SessionWindow& window) {
    m_windows.Lock()->emplace(window.PadCode(), &window);
}

// Goes by the window and not by its pad code, which may have changed or belong to another window.
void WndBridge::Unregister(const SessionWindow& window) {
    std::erase_if(*m_windows.Lock(), [&](const auto& entry) { return entry.second == &window; });
}

void WndBridge::ReplacePadCode(SessionWindow& window) {
    Unregister(window);
    Register(window);
}

void WndBridge::Post(SessionKey session, std::function<void(SessionWindow&)> event) {
    CMessageWindow::instance().PostTask(HWND{}, [this, session = std::move(session), event = std::move(event)] {
        if (SessionWindow* window = Find(session))
            event(*window);
    });
}

SessionWindow* WndBridge::Find(const SessionKey& session) const {
    const auto windows = m_windows.Lock();
    const auto found = windows->find(session.padCode);
    const YunPlayer* current = found == windows->end() ? nullptr : found->second->CurrentPlayer();
    return current && current->getId() == session.playerId ? found->second : nullptr;
}

} // namespace playkit
