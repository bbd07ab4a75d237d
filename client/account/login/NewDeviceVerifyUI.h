// Gathers the SMS code with which a user confirms a login on a new computer. The login itself, and closing this window
// after it, are the opener's. UI thread.
#pragma once

#include "account/form/SmsCodeButton.h"
#include "controls/PictureCodeField.h"
#include "widgets/LayoutWindow.h"

class CNewDeviceVerifyUI final : public widgets::LayoutWindow {
public:
    CNewDeviceVerifyUI(HWND owner, std::string phone, std::function<void(const std::string& code)> onCode);

private:
    void InitWnd() override;
    bool EnableForceClose() const override { return false; }

    void SendSmsCode();
    void OnSmsReply(const Reply<>& reply);
    void SubmitCode();
    void Tell(const std::string& text) const;

    const std::string m_phone;
    const std::function<void(const std::string&)> m_onCode;
    ui::CControlUI* m_prompt = nullptr;
    ui::CEditUI* m_pictureCode = nullptr;
    ui::CEditUI* m_smsCode = nullptr;
    std::optional<PictureCodeField> m_picture;
    std::optional<SmsCodeButton> m_sms;
};
