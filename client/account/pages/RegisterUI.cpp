#include "account/pages/RegisterUI.h"

#include "account/form/Fields.h"
#include "account/form/SiteLinks.h"
#include "account/login/LoginReports.h"
#include "account/login/LoginTabs.h"
#include "base/MessagePayload.h"
#include "base/TextRules.h"
#include "service/api/Account.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"

namespace {

constexpr int kWrongSmsCode = 1102026;

} // namespace

CRegisterUI::CRegisterUI()
    : UControlBase("LoginUI/TabRegisterNormalUI.xml"),
      m_phone(BindField(*this, "account_edit")),
      m_pictureCode(BindField(*this, "verifyCode_edit", IsLettersAndDigits)),
      m_smsCode(BindField(*this, "SmsVerify_edit", IsLettersAndDigits)),
      m_password(BindField(*this, "passwd_edit")),
      m_agreement(Find("agree_option")),
      m_submit(Find("register_button")),
      m_picture(
          Find("verifyCode_button"), [] { return api::RequestPictureCode(picture_type::kAccount); },
          [](const ServiceResult& reply) { ReportLoginFailure("register_imageCode", reply); }),
      m_sms(Find("getSms_button"), "REGISTER") {
    Find("getSms_button")->OnClick([this] { RequestSmsCode(); });
    m_submit->OnClick([this] { SignUp(); });
    m_password->On(ui::NotifyType::Return, [this] { m_submit->Activate(); });
    site::LinkTo(Find("agreement_button"), site::kUserAgreement);
    site::LinkTo(Find("privacy_button"), site::kPrivacyStatement);
    site::LinkTo(Find("gotoWeb_button"), site::kUserCentre);
    util::Report::instance().ReportStatInfo("page_register_verify");
}

void CRegisterUI::ResetPage() {
    for (ui::CEditUI* field : {m_phone, m_pictureCode, m_smsCode, m_password})
        ClearField(field);
    m_agreement->SetSelected(false);
    m_sms.Reset();
    m_picture.Refresh();
    m_phone->SetFocus();
}

void CRegisterUI::RequestSmsCode() {
    if (CheckFields({{m_phone, "手机号不能为空"}, {m_pictureCode, "图形验证码不能为空"}}))
        m_sms.Send(m_phone->GetText(), m_pictureCode->GetText(), [this](const Reply<>& reply) { OnSmsReply(reply); });
}

void CRegisterUI::OnSmsReply(const Reply<>& reply) {
    if (reply.Ok())
        return ShowTip(GetPaintWindow(), kSmsSentText, 1);
    if (reply.IsForPage())
        return;
    ReportLoginFailure("register_sms", reply);
    m_picture.Refresh();
    RefuseField(m_pictureCode, reply.message);
}

bool CRegisterUI::CheckInput() const {
    return CheckFields({{m_phone, "手机号不能为空"},
                        {m_pictureCode, "图形验证码不能为空"},
                        {m_smsCode, "短信验证码不能为空"},
                        {m_password, "密码不能为空"},
                        {m_password, kPasswordRuleTip, IsValidPassword}});
}

void CRegisterUI::SignUp() {
    if (!CheckInput())
        return;
    if (!m_agreement->IsSelected())
        return ShowTipEx(m_agreement, "请阅读并勾选同意用户协议");

    ShowWaiting(true);
    m_submit->SetEnabled(false);
    const Credentials account{m_phone->GetText(), m_password->GetText()};
    api::RequestSignUp(account.account, m_smsCode->GetText(), account.password)
        .Send(Token(), [this, account](const Reply<>& reply) {
            ShowWaiting(false);
            m_submit->SetEnabled(true);
            if (!reply.Ok())
                return OnSignUpRefused(reply);
            m_sms.Reset();
            const HWND host = GetPaintWindow();
            ShowMsgBox(host, "注册成功!");
            base::PostOwned(host, WM_PC_REGISTER_DONE, std::make_unique<Credentials>(account));
        });
}

void CRegisterUI::OnSignUpRefused(const ServiceResult& reply) {
    if (reply.IsForPage())
        return;
    m_picture.Refresh();
    if (reply.code == kWrongSmsCode)
        return RefuseField(m_smsCode, reply.message);
    ReportLoginFailure("register", reply);
    ShowMsgBox(GetPaintWindow(), reply.message);
}
