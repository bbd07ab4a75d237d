#include "popups/agreements/CheckUserProtocelUI.h"

#include "base/Process.h"
#include "service/api/Reminders.h"
#include "shell/WindowMessages.h"

CheckUserProtocelUI::CheckUserProtocelUI(HWND owner, UserProtocolList entries)
    : XBaseUI(owner, "MainUI/UserProtocelUI.xml", "CheckUserProtocelUI"),
      m_owner(owner),
      m_entries(std::move(entries)) {}

void CheckUserProtocelUI::InitWnd() {
    Find("btn_page_left")->OnClick([this] {
        if (m_page > 0)
            ShowPage(m_page - 1);
    });
    Find("btn_page_right")->OnClick([this] {
        if (m_page + 1 < m_entries.size())
            ShowPage(m_page + 1);
    });
    Find("btn_agree")->OnClick([this] { Agree(); });
    ui::CControlUI* refuse = Find("btn_not_agree");
    refuse->OnClick([this] { Refuse(); });
    // Where consent is needed, the user has to give or refuse it.
    const bool needsConsent = NeedsConsent(m_entries);
    refuse->SetVisible(needsConsent);
    Find("btn_close")->SetVisible(!needsConsent);
    Find("text_content")->On(ui::NotifyType::Link, [this](const ui::TNotifyUI& notification) {
        const auto index = static_cast<size_t>(notification.wParam);
        if (index < m_shown.links.size())
            base::OpenLink(m_shown.links[index]);
    });
    ShowPage(0);
}

LRESULT CheckUserProtocelUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Alt+F4 is no way round a change that needs consent.
    if (message == WM_SYSCOMMAND && GET_SC_WPARAM(wParam) == SC_CLOSE && NeedsConsent(m_entries))
        return 0;
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void CheckUserProtocelUI::ShowPage(size_t index) {
    if (index >= m_entries.size())
        return;
    m_page = index;
    m_shown = MakeAgreementPage(m_entries, index);
    ui::CControlUI* title = Find("lab_title");
    title->SetText(m_shown.title);
    title->SetToolTip(m_shown.title);
    Find("text_content")->SetText(m_shown.body);

    ui::CControlUI* left = Find("btn_page_left");
    ui::CControlUI* right = Find("btn_page_right");
    const bool paged = m_entries.size() > 1;
    left->SetVisible(paged);
    right->SetVisible(paged);
    left->SetEnabled(index > 0);
    right->SetEnabled(index + 1 < m_entries.size());
}

void CheckUserProtocelUI::Agree() {
    if (!std::exchange(m_agreed, true))
        api::RequestUpdateMsgStatus(AgreementMessageIds(m_entries)).PostTo(m_owner);
    Close();
}

void CheckUserProtocelUI::Refuse() {
    m_refused = true;
    PostMessageW(m_owner, WM_PC_EXIT_PROGRAM, 0, 0);
    Close();
}
