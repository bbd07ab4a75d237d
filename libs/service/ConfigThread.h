// Keeps the remote configuration current and, once a user is logged in, runs the pad refresh thread.
// The UI thread starts it; a restart fetches at once.
#pragma once

#include "base/BaseThread.h"
#include "base/Singleton.h"
#include "service/PadRefreshThread.h"

#include <atomic>

class ConfigThread : public BaseThread, public vokt::singleton<ConfigThread> {
public:
    ConfigThread() : BaseThread("config") {}
    ~ConfigThread() override { Join(); }

    // A fetch that falls due while the main window is minimised waits until it is restored.
    void SetMinimized(bool minimized) { m_minimized = minimized; }

private:
    void DoRun(std::stop_token stop) override;

    std::atomic<bool> m_minimized = false;
    PadRefreshThread m_padRefresh;
};
