// The list of saved accounts that drops down from a login field. It closes when it loses the activation. UI thread.
#pragma once

#include "service/UserInfo.h"
#include "widgets/LayoutWindow.h"

class CWinListExUI : public widgets::LayoutWindow {
public:
    struct Choice {
        enum class Action { None, Pick, Delete };

        Action action = Action::None;
        // In the list that the window was given.
        size_t index = 0;
    };

    // `field` is in screen pixels. `onClosed` runs when the window has ended, however it did.
    CWinListExUI(HWND owner, const RECT& field, std::vector<LocalUserInfo> accounts,
                 std::function<void(Choice)> onClosed);

    // Outside accounts get no row.
    static bool IsListed(const LocalUserInfo& account) { return account.nLoginType == LoginKind::Own; }

private:
    void InitWnd() override;
    void PlaceWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND /*window*/) override { m_onClosed(m_choice); }

    void ConfirmDeletion(size_t index);
    void Choose(Choice choice);

    const RECT m_field;
    const std::vector<LocalUserInfo> m_accounts;
    const std::function<void(Choice)> m_onClosed;
    Choice m_choice;
    bool m_confirming = false;
};
