// The phone number, picture code and SMS code that both binding windows ask for. UI thread.
#pragma once

#include "account/form/SmsCodeButton.h"
#include "controls/PictureCodeField.h"
#include "uikit/controls/Edit.h"

class BindPhoneFields {
public:
    struct Purpose {
        int pictureType;
        const char* smsScene;
        // The steps under which failures are reported; empty for none.
        const char* pictureStep = "";
        const char* smsStep = "";
        // Lays the window's overlay over it while the SMS is being sent.
        bool waitsForSms = false;
    };

    // Fetches the first picture. `mayRequestSms` is the window's own check, which follows that of the phone number.
    BindPhoneFields(ui::CControlUI& root, const Purpose& purpose, std::function<bool()> mayRequestSms = {});

    // Shows a tip for the first empty field.
    bool CheckInput() const;
    const std::string& Phone() const { return m_phone->GetText(); }
    const std::string& SmsCode() const { return m_smsCode->GetText(); }

private:
    void RequestSmsCode();
    void OnSmsReply(const Reply<>& reply);
    void ShowWaiting(bool show) const;

    const Purpose m_purpose;
    const std::function<bool()> m_mayRequestSms;
    ui::CEditUI* const m_phone;
    ui::CEditUI* const m_pictureCode;
    ui::CEditUI* const m_smsCode;
    PictureCodeField m_picture;
    SmsCodeButton m_sms;
};
