// Has a user who is new to the service choose a phone number and a password. It is a child of the login window, whose
// form it replaces. UI thread.
#pragma once

#include "account/binding/BindPhoneFields.h"
#include "shell/WindowBaseUI.h"

class LoginBindPhoneUI final : public WindowBaseUI {
public:
    LoginBindPhoneUI(HWND loginWindow, std::function<void()> onBound);

private:
    void InitWnd() override;

    bool CheckPassword() const;
    void BindPhone();
    void OnBindReply(const Reply<>& reply);

    const std::function<void()> m_onBound;
    ui::CEditUI* m_password = nullptr;
    ui::CControlUI* m_submit = nullptr;
    std::optional<BindPhoneFields> m_fields;
};
