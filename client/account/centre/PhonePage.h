// The personal centre's phone tab: binds a number to an account that has none, shows the bound one, and moves the
// account to a new number in two verified steps, after which the session ends. UI thread.
#pragma once

#include "account/centre/CentrePage.h"
#include "account/form/SmsCodeButton.h"
#include "controls/PictureCodeField.h"

#include <array>

class CPersonalCenter_TableBindPhone : public CentrePage {
public:
    CPersonalCenter_TableBindPhone(ui::CTabLayoutUI& tabs, CentreHost& host);

    void Refresh();

private:
    enum Step { kBind, kBound, kCurrent, kNew, kStepCount };
    struct StepFields {
        ui::CEditUI* phone = nullptr;
        ui::CEditUI* pictureCode = nullptr;
        ui::CEditUI* smsCode = nullptr;
        std::unique_ptr<PictureCodeField> picture;
        std::unique_ptr<SmsCodeButton> sms;
    };

    void BindStep(Step step, const char* const (&names)[5], int pictureType, const char* scene);
    void ShowStep(Step step);
    void OnGetCodeClick(Step step);
    bool CheckCode(Step step);
    void OnSaveClick();
    void OnPhoneBound(const std::string& phone);
    void RequestRebindSwitch();
    void RequestRebindCheck();
    void OnNextStepClick();
    void OnRebindClick();
    void OnRebound(const std::string& oldPhone, const std::string& newPhone);
    void ShowReplyTip(const ServiceResult& reply) const;

    ui::CTabLayoutUI* const m_steps;
    ui::CEditUI* m_password = nullptr;
    std::array<StepFields, kStepCount> m_fields;
};

// Renames the account's folder and its message-id file when they carry the old number's name. False when nothing
// had that name.
bool MoveUserFiles(const std::string& cacheFolder, const std::string& oldPhone, const std::string& newPhone);
