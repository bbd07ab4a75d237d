#include "account/binding/BindPhoneFields.h"

#include "account/form/Fields.h"
#include "account/login/LoginReports.h"
#include "service/api/Login.h"
#include "shell/MsgBoxes.h"
#include "shell/WindowMessages.h"

namespace {

constexpr char kNoPhoneTip[] = "手机号不能为空";
constexpr char kNoPictureCodeTip[] = "图形验证码不能为空";

} // namespace

BindPhoneFields::BindPhoneFields(ui::CControlUI& root, const Purpose& purpose, std::function<bool()> mayRequestSms)
    : m_purpose(purpose),
      m_mayRequestSms(std::move(mayRequestSms)),
      m_phone(BindField(root, "edit_phone", IsWithinPhoneLength)),
      m_pictureCode(BindField(root, "edit_img_code", IsLettersAndDigits)),
      m_smsCode(BindField(root, "edit_sms", IsLettersAndDigits)),
      m_picture(
          root.Find("btn_get_imgcode"), [this] { return api::RequestPictureCode(m_purpose.pictureType); },
          [this](const ServiceResult& reply) { ReportLoginFailure(m_purpose.pictureStep, reply); }),
      m_sms(root.Find("btn_getSms_code"), purpose.smsScene) {
    root.Find("btn_getSms_code")->OnClick([this] { RequestSmsCode(); });
    m_phone->SetFocus();
    m_picture.Refresh();
}

bool BindPhoneFields::CheckInput() const {
    return CheckFields({{m_phone, kNoPhoneTip}, {m_pictureCode, kNoPictureCodeTip}, {m_smsCode, "短信验证码不能为空"}});
}

void BindPhoneFields::RequestSmsCode() {
    if (!CheckFields({{m_phone, kNoPhoneTip}}) || (m_mayRequestSms && !m_mayRequestSms()) ||
        !CheckFields({{m_pictureCode, kNoPictureCodeTip}}))
        return;
    ShowWaiting(m_purpose.waitsForSms);
    m_sms.Send(Phone(), m_pictureCode->GetText(), [this](const Reply<>& reply) { OnSmsReply(reply); });
}

void BindPhoneFields::OnSmsReply(const Reply<>& reply) {
    ShowWaiting(false);
    if (reply.IsForPage())
        return;
    if (!reply.Ok()) {
        ReportLoginFailure(m_purpose.smsStep, reply);
        m_picture.Refresh();
    }
    ShowMsgBox(GetAncestor(m_phone->GetPaintWindow(), GA_ROOT), reply.Ok() ? kSmsSentText : reply.message);
}

void BindPhoneFields::ShowWaiting(bool show) const {
    SendMessageW(m_phone->GetPaintWindow(), WM_PC_SHOW_WAITING, show ? 1 : 0, 0);
}
