// The dialog in which a logged-in user logs in to another account. Reloading the main window is the opener's task.
// UI thread.
#pragma once

#include "account/login/LoginPanel.h"

class SwithLoginUI final : public XBaseUI, private LoginPanel::Host {
public:
    SwithLoginUI(HWND owner, IOutsideLogin* outside);

    // Before DoModal: offers the way in which that account logged in last.
    void PrefillAccount(const AccountSession& entry);
    // True once the logged-in user has changed, however the window was closed after that.
    bool IsLoginSucceeded() const { return m_succeeded; }

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoginOutcome(LoginOutcome outcome) override { m_succeeded |= outcome == LoginOutcome::LoggedIn; }
    void OnLoginComplete(bool /*phoneWasBound*/) override { Close(0); }

    IOutsideLogin* const m_outside;
    std::optional<LoginPanel> m_panel;
    bool m_succeeded = false;
};
