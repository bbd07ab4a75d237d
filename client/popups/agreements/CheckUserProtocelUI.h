// Tells the user, right after the login, which agreements have changed: one page per change, paged through, and
// accepted all at once or, where a change needs consent, refused. UI thread.
#pragma once

#include "popups/agreements/AgreementPages.h"
#include "shell/WindowBaseUI.h"

class CheckUserProtocelUI final : public XBaseUI {
public:
    CheckUserProtocelUI(HWND owner, UserProtocolList entries);

    // Closing the window otherwise neither accepts nor refuses.
    bool IsRefused() const { return m_refused; }

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowPage(size_t index);
    void Agree();
    void Refuse();

    const HWND m_owner;
    const UserProtocolList m_entries;
    size_t m_page = 0;
    AgreementPage m_shown;
    bool m_refused = false;
    bool m_agreed = false;
};
