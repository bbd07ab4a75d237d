// The login page: the first window of the client, and the one that it returns to. UI thread.
#pragma once

#include "account/login/LoginPanel.h"
#include "base/UiTimer.h"
#include "shell/PageBaseUI.h"

class CLoginUI final : public CPageBaseUI, private LoginPanel::Host {
public:
    explicit CLoginUI(IOutsideLogin* outside = nullptr) : CPageBaseUI(PageId::Login), m_outside(outside) {}

    void OnShowPage(ShowReason reason) override;

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OperateServiceEvent(OPERATION_DATA& record) override;
    void OnLoginOutcome(LoginOutcome outcome) override;
    void OnLoginComplete(bool phoneWasBound) override;

    void LogInAutomatically();

    IOutsideLogin* const m_outside;
    std::optional<LoginPanel> m_panel;
    base::UiTimer m_autoLoginDelay;
    bool m_loginIsAutomatic = false;
    bool m_showsMaintenance = false;
};
