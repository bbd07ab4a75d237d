#include "account/pages/ForgetPasswordEx.h"

#include "account/form/Fields.h"
#include "account/login/LoginTabs.h"
#include "base/MessagePayload.h"
#include "base/TextRules.h"
#include "service/api/Account.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"

CForgetPasswordEx::CForgetPasswordEx(std::function<void()> goBack, std::function<void()> contactCustomerService)
    : UControlBase("LoginUI/TabForgetPwdNormalUI.xml"),
      m_phone(BindField(*this, "edit_account_pwd", IsWithinPhoneLength)),
      m_pictureCode(BindField(*this, "edit_code_pwd", IsLettersAndDigits)),
      m_smsCode(BindField(*this, "edit_SmsVerify_pwd", IsLettersAndDigits)),
      m_password(BindField(*this, "edit_passwd_pwd")),
      m_submit(Find("btn_forgetPasswd")),
      m_picture(
          Find("btn_veryCode_pwd"), [] { return api::RequestPictureCode(picture_type::kAccount); },
          [this](const ServiceResult& reply) { RefuseField(m_pictureCode, reply.message); }),
      m_sms(Find("btn_getSms_pwd"), "BACK_PASSWORD") {
    Find("btn_getSms_pwd")->OnClick([this] { RequestSmsCode(); });
    m_submit->OnClick([this] { SendResetPassword(); });
    m_password->On(ui::NotifyType::Return, [this] { m_submit->Activate(); });
    Find("btn_kefu_pwd")->OnClick(std::move(contactCustomerService));
    Find("btn_back_pwd")->OnClick([this, goBack = std::move(goBack)] {
        goBack();
        ResetPage(false);
    });
    util::Report::instance().ReportStatInfo("page_restore_password_verify");
}

void CForgetPasswordEx::ResetPage(bool requestPicture) {
    for (ui::CEditUI* field : {m_phone, m_pictureCode, m_smsCode, m_password})
        ClearField(field);
    m_sms.Reset();
    if (requestPicture) {
        m_picture.Refresh();
        m_phone->SetFocus();
    }
}

bool CForgetPasswordEx::CheckPhoneAndPicture(const char* emptyPhoneTip) const {
    return CheckFields({{m_phone, emptyPhoneTip},
                        {m_phone, "手机号码格式错误！", IsPhoneNumber},
                        {m_pictureCode, "请输入图形证码！"}});
}

void CForgetPasswordEx::RequestSmsCode() {
    if (CheckPhoneAndPicture("请输入手机号码"))
        m_sms.Send(m_phone->GetText(), m_pictureCode->GetText(), [this](const Reply<>& reply) { OnSmsReply(reply); });
}

void CForgetPasswordEx::OnSmsReply(const Reply<>& reply) {
    if (reply.Ok())
        return ShowTip(GetPaintWindow(), kSmsSentText, 1);
    if (reply.IsForPage())
        return;
    m_picture.Refresh();
    RefuseField(m_pictureCode, reply.message);
}

void CForgetPasswordEx::SendResetPassword() {
    if (!CheckPhoneAndPicture("手机号码为空！") || !CheckFields({{m_smsCode, "短信验证码为空！"}}))
        return;
    if (!CheckFields({{m_password, "请输入密码"}, {m_password, kPasswordRuleTip, IsValidPassword}}))
        return m_password->SetText({});

    ShowWaiting(true);
    m_submit->SetEnabled(false);
    const Credentials account{m_phone->GetText(), m_password->GetText()};
    api::RequestResetPassword(account.account, m_smsCode->GetText(), account.password)
        .Send(Token(), [this, account](const Reply<>& reply) {
            ShowWaiting(false);
            m_submit->SetEnabled(true);
            if (reply.IsForPage())
                return;
            if (!reply.Ok())
                return RefuseField(m_smsCode, reply.message);
            const HWND host = GetPaintWindow();
            ShowMsgBox(host, {.text = reply.message, .title = "系统提示"});
            base::PostOwned(host, WM_PC_FILL_ACCOUNT, std::make_unique<Credentials>(account));
        });
}
