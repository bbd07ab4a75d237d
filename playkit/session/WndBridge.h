// Carries the events of streaming sessions from their threads to the play windows on the UI thread.
#pragma once

#include "base/Guarded.h"
#include "base/Singleton.h"
#include "session/SessionWindow.h"

#include <functional>
#include <map>

namespace playkit {

// The session that an event comes from.
struct SessionKey {
    std::string padCode;
    unsigned playerId = 0;
};

class WndBridge : public vokt::singleton<WndBridge> {
public:
    // UI thread. A pad code that already has a window keeps it.
    void Register(SessionWindow& window);
    void Unregister(const SessionWindow& window);
    // After the window has switched to another device.
    void ReplacePadCode(SessionWindow& window);

    // Any thread. Events run in order; one whose window or session is gone by then is dropped.
    void Post(SessionKey session, std::function<void(SessionWindow&)> event);

private:
    SessionWindow* Find(const SessionKey& session) const;

    base::Guarded<std::map<std::string, SessionWindow*>> m_windows;
};

} // namespace playkit
