// The common page's "检查更新": asks the service for the newest version under the window's waiting overlay, offers it,
// and hands over to the updater when the user accepts. One check at a time. UI thread.
#pragma once

#include "service/api/Startup.h"
#include "shell/WindowBaseUI.h"

namespace settings {

class UpdateCheck {
public:
    explicit UpdateCheck(WindowBaseUI& window) : m_window(window) {}

    // Does nothing while a check runs.
    void Start();

private:
    void Answer(const Reply<VersionInfo>& reply);
    void ShowUpToDate() const;

    WindowBaseUI& m_window;
    bool m_running = false;
    base::Lifetime m_lifetime;
};

} // namespace settings
