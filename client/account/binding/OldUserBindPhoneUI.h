// Asks a logged-in user without a phone number to bind one; the service may make that compulsory. UI thread.
#pragma once

#include "account/binding/BindPhoneFields.h"
#include "shell/WindowBaseUI.h"

class OldUserBindPhoneUI final : public XBaseUI {
public:
    explicit OldUserBindPhoneUI(HWND owner) : XBaseUI(owner, "User/OldUserBindPhoneUI.xml", "OldUserBindPhoneUI") {}

    // True when the user cancelled, or chose to leave: no further pop-up should follow then.
    bool GetCloseFlag() const { return m_closeFlag; }

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnCloseButton();
    void Refuse();
    void BindPhone();
    void OnBindReply(const Reply<>& reply);

    std::optional<BindPhoneFields> m_fields;
    ui::CControlUI* m_submit = nullptr;
    bool m_compulsory = false;
    bool m_closeFlag = false;
};

// The step of the pop-ups after a login: shows the window if the service asked for it. False when no further pop-up
// should follow.
bool RemindToBindPhone(HWND owner);
