#include "account/switching/SwithLoginUI.h"

SwithLoginUI::SwithLoginUI(HWND owner, IOutsideLogin* outside)
    : XBaseUI(owner, "LoginUI/LoginNormalUI.xml", "SwithLoginUI"), m_outside(outside) {}

void SwithLoginUI::InitWnd() {
    m_panel.emplace(*this, static_cast<Host&>(*this), LoginRole::Switch, m_outside);
    Find("min_btn")->SetVisible(false);
    SetAnswers({{"close_btn", IDCANCEL}});
    m_panel->Open(LoginTab::Account);
}

void SwithLoginUI::PrefillAccount(const AccountSession& entry) {
    if (!CreateWnd())
        return;
    if (entry.loginType == LoginWay::Outside)
        return m_panel->AuthoriseOutside(entry.thirdType);
    m_panel->SelectTab(entry.loginType == LoginWay::Phone ? LoginTab::Phone : LoginTab::Account);
    m_panel->Form().SetAccount(entry.strUserAccount);
}

LRESULT SwithLoginUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_panel)
        m_panel->HandleMessage(message, wParam);
    return XBaseUI::HandleMessage(message, wParam, lParam);
}
