// The network diagnosis of the device menu: for each test host, four connects in the style of a ping, a port test
// and one access to the service, written line by line as a report. UI thread; the test runs on a worker that the
// window's end stops and joins.
#pragma once

#include "shell/WindowBaseUI.h"
#include "usercenter/network/NetChecks.h"

class NetDetectUI final : public XBaseUI {
public:
    explicit NetDetectUI(HWND owner);
    ~NetDetectUI() override;

private:
    void InitWnd() override;
    void StartTest();
    // On the worker.
    void RunTest(const std::stop_token& stop);
    void Post(std::string line);
    void Append(const std::string& line);
    void OnFinished();

    ui::CRichEditUI* m_report = nullptr;
    bool m_testing = false;
    // Set before the worker starts, and only read by it.
    base::LifetimeToken m_open;
    std::unique_ptr<CheckWorker> m_worker;
};
