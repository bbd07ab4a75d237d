// The connection test: tries each control endpoint of each of the account's devices and writes a line for each.
// Opened by the main window. UI thread; the test runs on a worker that the window's end stops and joins.
#pragma once

#include "shell/WindowBaseUI.h"
#include "usercenter/network/NetChecks.h"

class CNetworkTestingUI final : public XBaseUI {
public:
    explicit CNetworkTestingUI(HWND owner);
    ~CNetworkTestingUI() override;

private:
    void InitWnd() override;
    void StartTest();
    void Post(std::string line, bool clear = false);

    ui::CRichEditUI* m_log = nullptr;
    base::LifetimeToken m_open;
    std::unique_ptr<CheckWorker> m_worker;
};
