#include "account/binding/LoginBindPhoneUI.h"

#include "account/form/Fields.h"
#include "account/login/LoginReports.h"
#include "service/api/Account.h"
#include "shell/MsgBoxes.h"
#include "telemetry/Report.h"

LoginBindPhoneUI::LoginBindPhoneUI(HWND loginWindow, std::function<void()> onBound)
    : WindowBaseUI(loginWindow, "LoginUI/LoginBindPhoneNormalUI.xml", "LoginBindPhoneUI", WS_CHILD),
      m_onBound(std::move(onBound)) {}

void LoginBindPhoneUI::InitWnd() {
    ui::CControlUI& root = *GetManager().GetRoot();
    m_password = BindField(root, "edit_pwd", IsLettersAndDigits);
    m_fields.emplace(
        root,
        BindPhoneFields::Purpose{picture_type::kBindAtLogin, "BIND_PHONE", "bindPhone_imageCode", "bindPhone_sms"},
        [this] { return CheckPassword(); });
    ui::CControlUI* reveal = Find("opt_pwd_switch");
    reveal->On(ui::NotifyType::SelectChanged, [this, reveal] { m_password->SetPasswordMode(!reveal->IsSelected()); });
    m_submit = Find("btn_bind");
    m_submit->OnClick([this] { BindPhone(); });
}

bool LoginBindPhoneUI::CheckPassword() const {
    return CheckFields({{m_password, "密码不能为空"}, {m_password, kPasswordRuleTip, IsPlainPassword}});
}

void LoginBindPhoneUI::BindPhone() {
    if (!m_fields->CheckInput() || !CheckPassword())
        return;
    m_submit->SetEnabled(false);
    api::RequestBindMobilePhone(m_fields->Phone(), m_fields->SmsCode(), m_password->GetText())
        .Send(Token(), [this](const Reply<>& reply) { OnBindReply(reply); });
}

void LoginBindPhoneUI::OnBindReply(const Reply<>& reply) {
    m_submit->SetEnabled(true);
    if (reply.IsForPage())
        return;
    if (reply.Ok())
        util::Report::instance().ReportStatInfo("submitinfopage_confirmbtn_click");
    else
        ReportLoginFailure("bindPhone", reply);

    const base::LifetimeToken open = Token();
    ShowMsgBox(GetParentWnd(), reply.message);
    if (reply.Ok() && open.Alive())
        m_onBound();
}
