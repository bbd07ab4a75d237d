#include "account/login/WinListExUI.h"

namespace {

constexpr int kRowHeight = 28;
constexpr int kMostRowsInView = 6;
constexpr int kFrameHeight = 10;
constexpr int kGapBelowField = 3;

class PopDelMsgUI : public widgets::LayoutWindow {
public:
    PopDelMsgUI(HWND list, HWND page)
        : LayoutWindow(list, "ExControl/PopDelAccountUI.xml", "PopDelMsgUI"), m_page(page) {}

private:
    void InitWnd() override { SetAnswers({{"btn_cancer", IDCANCEL}, {"btn_del", IDOK}, {"btn_close", IDCANCEL}}); }

    void PlaceWnd() override {
        RECT page{};
        ::GetWindowRect(m_page, &page);
        const RECT place = ui::CenteredIn(page, Scale(GetAttributes().size));
        SetWindowPos(GetHWND(), nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    const HWND m_page;
};

} // namespace

CWinListExUI::CWinListExUI(HWND owner, const RECT& field, std::vector<LocalUserInfo> accounts,
                           std::function<void(Choice)> onClosed)
    : LayoutWindow(owner, "ExControl/LoginCombUI.xml", "LoginCombUI", WS_POPUP, WS_EX_TOOLWINDOW),
      m_field(field),
      m_accounts(std::move(accounts)),
      m_onClosed(std::move(onClosed)) {}

void CWinListExUI::InitWnd() {
    auto* list = Find<ui::CListUI>("list_account");
    for (size_t index = 0; index < m_accounts.size(); ++index) {
        if (!IsListed(m_accounts[index]))
            continue;
        ui::CControlUI* row = list->AddLayout("LoginUI/Combo_Item.xml");
        row->Find("Label_UserName")->SetText(m_accounts[index].Account);
        row->Find("btn_del")->OnClick([this, index] { ConfirmDeletion(index); });
        row->On(ui::NotifyType::ItemClick, [this, index] { Choose({Choice::Action::Pick, index}); });
    }
}

void CWinListExUI::PlaceWnd() {
    const int rows = std::min(Find<ui::CListUI>("list_account")->GetCount(), kMostRowsInView);
    MoveBeside(m_field, {ui::Width(m_field), Scale(rows * kRowHeight + kFrameHeight)}, Scale(kGapBelowField));
}

LRESULT CWinListExUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool deactivated = message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE && !m_confirming;
    if (deactivated || (message == WM_KEYDOWN && wParam == VK_ESCAPE))
        Close();
    return LayoutWindow::HandleMessage(message, wParam, lParam);
}

void CWinListExUI::ConfirmDeletion(size_t index) {
    const HWND page = GetParentWnd();
    m_confirming = true;
    // The box disables only its own owner, this list.
    EnableWindow(page, FALSE);
    const bool confirmed = PopDelMsgUI(GetHWND(), page).DoModal() == IDOK;
    EnableWindow(page, TRUE);
    m_confirming = false;
    if (confirmed)
        Choose({Choice::Action::Delete, index});
}

void CWinListExUI::Choose(Choice choice) {
    m_choice = choice;
    Close();
}
