#include "account/centre/CentrePage.h"

#include "shell/MsgBoxes.h"

CentrePage::CentrePage(ui::CTabLayoutUI& tabs, std::string_view layout, CentreHost& host)
    : m_root(tabs.AddLayout(layout)), m_host(host) {}

void CentrePage::BindCancel(std::string_view name) {
    Find(name)->OnClick([this] { m_host.CloseCentre(IDCANCEL); });
}

void CentrePage::ShowResult(const ServiceResult& reply, std::string_view success) const {
    if (reply.IsForPage())
        return;
    ShowBox(reply.Ok() && !success.empty() ? std::string(success) : reply.message);
}

void CentrePage::ShowBox(const std::string& text) const {
    ShowMsgBox(m_host.Window(), {.text = text, .title = "系统提示", .width = 300, .height = 180});
}

void StripSpacesOnTextChange(ui::CEditUI* edit) {
    edit->On(ui::NotifyType::TextChanged, [edit] {
        const std::string& text = edit->GetText();
        if (text.find(' ') == std::string::npos)
            return;
        std::string stripped = text;
        std::erase(stripped, ' ');
        edit->SetText(stripped);
    });
}
