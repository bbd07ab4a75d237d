// The personal centre's e-mail tabs: binding an address with a mailed code, and unbinding it with a code by SMS or
// by mail, chosen in a small window between them. UI thread.
#pragma once

#include "account/centre/CentrePage.h"
#include "account/form/CodeCountdown.h"
#include "controls/PictureCodeField.h"

#include <optional>

class CPersonalCenter_TableBindMail : public CentrePage {
public:
    CPersonalCenter_TableBindMail(ui::CTabLayoutUI& tabs, CentreHost& host);

    // The bound address, or an empty form with a new picture code.
    void Refresh();

private:
    void ShowBoundMail(const std::string& address);
    void OnGetCodeClick();
    void OnSaveClick();

    ui::CTabLayoutUI* const m_steps;
    ui::CEditUI* const m_address;
    ui::CEditUI* const m_pictureCode;
    ui::CEditUI* const m_mailCode;
    PictureCodeField m_picture;
    CodeCountdown m_countdown;
};

enum class UnbindWay { Sms = 1, Mail = 2 };

class CPersonalCenter_TableUnbindMail : public CentrePage {
public:
    CPersonalCenter_TableUnbindMail(ui::CTabLayoutUI& tabs, CentreHost& host);

    void Setup(UnbindWay way);

private:
    void ClearInputs();
    void SendCode();
    void Unbind();

    UnbindWay m_way = UnbindWay::Sms;
    ui::CTabLayoutUI* const m_steps;
    ui::CEditUI* const m_pictureCode;
    ui::CEditUI* const m_smsCode;
    ui::CEditUI* const m_mailCode;
    PictureCodeField m_picture;
    CodeCountdown m_smsCountdown;
    CodeCountdown m_mailCountdown;
};

// Nothing when the user closes it.
std::optional<UnbindWay> ChooseUnbindWay(HWND owner);
