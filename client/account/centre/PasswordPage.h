// The personal centre's password tab: changes the password, or sets one for an account that has none. UI thread.
#pragma once

#include "account/centre/CentrePage.h"

class CPersonalCenter_TableModifyPwd : public CentrePage {
public:
    CPersonalCenter_TableModifyPwd(ui::CTabLayoutUI& tabs, CentreHost& host);

    void ClearInputs();
    void ShowSetPasswordPage();

private:
    void OnSaveClick();
    void OnChanged(const Reply<>& reply);
    void OnSet(const Reply<>& reply);

    ui::CTabLayoutUI* const m_forms;
    ui::CEditUI* const m_old;
    ui::CEditUI* const m_new;
    ui::CEditUI* const m_confirm;
    ui::CEditUI* const m_password;
    ui::CEditUI* const m_passwordConfirm;
};
