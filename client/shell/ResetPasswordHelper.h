// Ends a session that the service has revoked: tells the user once, and closes the session's windows. UI thread.
#pragma once

#include "base/Singleton.h"
#include "uikit/window/WindowImplBase.h"

#include <vector>

class ResetPasswordHelper : public vokt::singleton<ResetPasswordHelper> {
public:
    // The window must have been created, and leaves when it ends. XBaseUI adds itself.
    void AddWindow(ui::WindowImplBase& window);
    // After each login.
    void UpdateCurrentUser();

    // False, with nothing done, unless the main window shows the session of that login and nobody has been told yet.
    bool ShowReloginTip();

private:
    struct Entry {
        ui::WindowImplBase* window;
        base::LifetimeToken open;
    };

    std::vector<Entry> m_windows;
    int64_t m_userId = 0;
    std::string m_sessionId;
    bool m_tipShowing = false;
};

// True for the first caller only, who tells the user that the login has expired.
bool TakeSessionExpiredNotice();
