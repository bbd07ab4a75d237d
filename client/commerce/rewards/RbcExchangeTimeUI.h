// Exchanging red beans for whole days of one cloud phone's time ("红豆兑换时长"): the rate of the device's grade, the
// balance with the beans about to expire, the days with a live remainder. After the exchange the device's expiry is
// read again, the main window is told, and a box shows the new remaining time. Modal. UI thread.
#pragma once

#include "service/api/Rewards.h"
#include "shell/WindowBaseUI.h"

class RbcExchangeTimeUI final : public XBaseUI {
public:
    // `mainWindow` receives WM_PC_RBC_EXCHANGED and the new assets.
    RbcExchangeTimeUI(HWND mainWindow, std::string padCode);

    void Exchange();

private:
    void InitWnd() override;
    std::string GetWindowShowEventName() const override { return "onefunc_redbean_init"; }

    void RequestExchangeRate(const std::string& padGrade, const std::string& padType);
    void RequestRbcInfo();
    void RequestPadInfo();
    void OnDaysChanged();
    void ShowError(const std::string& message);

    const HWND m_main;
    const std::string m_padCode;
    int m_userPadId = 0;
    std::string m_padName;
    // Beans for a day; 0 until the service says.
    int64_t m_rate = 0;
    std::string m_rule;
    bool m_busy = false;
    base::Lifetime m_requests;
};

// What the device has left after an exchange. Modal over the exchange window. UI thread.
class RbcMsgBox final : public XBaseUI {
public:
    RbcMsgBox(HWND owner, std::string padCode);

private:
    void InitWnd() override;

    const std::string m_padCode;
};
