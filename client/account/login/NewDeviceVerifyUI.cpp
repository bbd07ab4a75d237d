#include "account/login/NewDeviceVerifyUI.h"

#include "account/form/InputRules.h"
#include "service/api/Account.h"
#include "shell/MsgBoxes.h"
#include "telemetry/Report.h"

CNewDeviceVerifyUI::CNewDeviceVerifyUI(HWND owner, std::string phone, std::function<void(const std::string&)> onCode)
    : LayoutWindow(owner, "LoginUI/NewDeviceVerify.xml", "NewDeviceVerifyUi"),
      m_phone(std::move(phone)),
      m_onCode(std::move(onCode)) {}

void CNewDeviceVerifyUI::InitWnd() {
    m_prompt = Find("label_show_phone_msg");
    m_pictureCode = Find<ui::CEditUI>("edit_image_code");
    m_smsCode = Find<ui::CEditUI>("edit_phone_code");
    Find("label_show_bind_phone")->SetText(MaskPhone(m_phone));

    m_picture.emplace(Find("btn_image_code_get"), api::RequestDevicePictureCode,
                      [this](const ServiceResult& reply) { Tell(reply.message); });
    ui::CControlUI* smsButton = Find("btn_phone_code_get");
    smsButton->OnClick([this] { SendSmsCode(); });
    m_sms.emplace(smsButton, "RISK_LOGIN");
    m_sms->OnCountdownEnd([this, request = m_prompt->GetText()] { m_prompt->SetText(request); });
    Find("btn_ok")->OnClick([this] { SubmitCode(); });
    m_smsCode->On(ui::NotifyType::Return, [this] { SubmitCode(); });
    SetAnswers({{"btn_close_", 0}});

    m_pictureCode->SetFocus();
    m_picture->Refresh();
    util::Report::instance().ReportStatInfo("page_new_machine_verify");
}

void CNewDeviceVerifyUI::SendSmsCode() {
    if (m_pictureCode->GetText().empty())
        return Tell("请输入图形验证码！");
    m_sms->Send(m_phone, m_pictureCode->GetText(), [this](const Reply<>& reply) { OnSmsReply(reply); });
}

void CNewDeviceVerifyUI::OnSmsReply(const Reply<>& reply) {
    if (reply.Ok()) {
        m_prompt->SetText("已发送验证码至绑定手机：");
        ShowMsgBox(GetHWND(), kSmsSentText);
    } else if (!reply.IsForPage()) {
        m_picture->Refresh();
        Tell(reply.message);
    }
}

void CNewDeviceVerifyUI::SubmitCode() {
    if (m_smsCode->GetText().empty())
        return Tell("请输入短信验证码！");
    m_onCode(util::StringU::ReplaceAll(m_smsCode->GetText(), " ", "%20"));
}

void CNewDeviceVerifyUI::Tell(const std::string& text) const {
    ShowMsgBox(GetHWND(), {.text = text, .title = "系统提示"});
}
