// The customer-service menu that opens at the pointer: the online service, the hotline and WeChat windows, the
// service's outside pages and the log report. The main window keeps one for its life. UI thread.
#pragma once

#include "account/support/LogReport.h"
#include "shell/WindowBaseUI.h"

class ContactUsUI final : public XBaseUI {
public:
    explicit ContactUsUI(HWND mainWindow);
    ~ContactUsUI() override;

    // At the pointer.
    void ShowAtCursor();

    static bool IsReportLogEnabled();

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND window) override;

    void Hide() { ShowWnd(false, false); }
    void ReportLog();
    void ShowTipOverMain(const std::string& text) const;

    const HWND m_main;
    LogReportGate m_gate;
    LogReporter m_reporter;
    base::Lifetime m_reports;
};

// The hotline, the WeChat service or the account manager, whose picture comes from `imageUrl`.
class PopContacUsMsg final : public XBaseUI {
public:
    enum class Kind { Hotline, WeChat, Manager };

    PopContacUsMsg(HWND parent, Kind kind, std::string imageUrl = {});

private:
    void InitWnd() override;

    const std::string m_imageUrl;
};
