// The account menu under the main window's head button: who is logged in, a row for each account window, and the
// daily sign-in. The main window keeps one for its whole life and shows it again on each click. UI thread.
#pragma once

#include "widgets/LayoutWindow.h"

class CPersonalDataUI final : public widgets::LayoutWindow {
public:
    explicit CPersonalDataUI(HWND mainWindow);

    // Fills the menu from the user record, puts its top left corner there and shows it with the focus.
    void ShowAt(POINT topLeft);

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void UpdateUserInfo();
    void Hide() { ShowWnd(false, false); }
    // Hides the menu first, since the window that it opens takes the focus anyway.
    void Open(const std::function<void(HWND owner)>& opener);
    void OpenLevel(bool signNow, const char* from);
    void BindRow(const char* name, const std::function<void(HWND owner)>& opener);

    const HWND m_main;
};
