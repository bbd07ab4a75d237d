// The menu of the icon in the notification area, drawn by the window kit like the client's other menus. It opens at
// the pointer and ends with a choice, Escape or the loss of the focus. UI thread.
#pragma once

#include "widgets/LayoutWindow.h"

class TrayMenuUI final : public widgets::LayoutWindow {
public:
    enum Choice : UINT { kNone = 0, kOpenMainPanel = 12027, kExitProgram = 12028 };

    TrayMenuUI(HWND owner, POINT pointer);

    // Modal.
    Choice Choose();

private:
    void InitWnd() override;
    void PlaceWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    const POINT m_pointer;
};
