// The page of a login window on which an SMS code sets a new password. It then hands the phone number and that password
// to the window as WM_PC_FILL_ACCOUNT. UI thread.
#pragma once

#include "account/form/SmsCodeButton.h"
#include "controls/PictureCodeField.h"
#include "shell/UControlBase.h"

class CForgetPasswordEx final : public UControlBase {
public:
    CForgetPasswordEx(std::function<void()> goBack, std::function<void()> contactCustomerService);

    void ResetPage(bool requestPicture);

private:
    bool CheckPhoneAndPicture(const char* emptyPhoneTip) const;
    void RequestSmsCode();
    void OnSmsReply(const Reply<>& reply);
    void SendResetPassword();

    ui::CEditUI* const m_phone;
    ui::CEditUI* const m_pictureCode;
    ui::CEditUI* const m_smsCode;
    ui::CEditUI* const m_password;
    ui::CControlUI* const m_submit;
    PictureCodeField m_picture;
    SmsCodeButton m_sms;
};
