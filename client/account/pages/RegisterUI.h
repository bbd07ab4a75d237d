// The page of a login window on which a phone number becomes a new account. It then hands the account and its password
// to that window as WM_PC_REGISTER_DONE. UI thread.
#pragma once

#include "account/form/SmsCodeButton.h"
#include "controls/PictureCodeField.h"
#include "shell/UControlBase.h"

class CRegisterUI final : public UControlBase {
public:
    CRegisterUI();

    // Empty, with a fresh picture.
    void ResetPage();

private:
    void RequestSmsCode();
    void OnSmsReply(const Reply<>& reply);
    bool CheckInput() const;
    void SignUp();
    void OnSignUpRefused(const ServiceResult& reply);

    ui::CEditUI* const m_phone;
    ui::CEditUI* const m_pictureCode;
    ui::CEditUI* const m_smsCode;
    ui::CEditUI* const m_password;
    ui::CControlUI* const m_agreement;
    ui::CControlUI* const m_submit;
    PictureCodeField m_picture;
    SmsCodeButton m_sms;
};
