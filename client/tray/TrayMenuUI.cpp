#include "tray/TrayMenuUI.h"

#include <algorithm>

TrayMenuUI::TrayMenuUI(HWND owner, POINT pointer)
    : LayoutWindow(owner, "MainUI/TrayMenu.xml", "TrayMenuUI", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
      m_pointer(pointer) {}

TrayMenuUI::Choice TrayMenuUI::Choose() {
    const UINT chosen = DoModal();
    return chosen == kOpenMainPanel || chosen == kExitProgram ? static_cast<Choice>(chosen) : kNone;
}

void TrayMenuUI::InitWnd() {
    Find("btn_open_main")->OnClick([this] { Close(kOpenMainPanel); });
    Find("btn_exit")->OnClick([this] { Close(kExitProgram); });
}

void TrayMenuUI::PlaceWnd() {
    // The icon sits at an edge of the screen, so the menu opens towards the middle.
    const RECT window = GetWindowRect();
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const RECT work = ui::WorkAreaAt(ui::RectAt(m_pointer.x, m_pointer.y, 1, 1));
    const LONG left = m_pointer.x + width <= work.right ? m_pointer.x : m_pointer.x - width;
    const LONG top = m_pointer.y + height <= work.bottom ? m_pointer.y : m_pointer.y - height;
    SetWindowPos(GetHWND(), HWND_TOPMOST, std::clamp(left, work.left, std::max(work.left, work.right - width)),
                 std::clamp(top, work.top, std::max(work.top, work.bottom - height)), 0, 0, SWP_NOSIZE);
}

LRESULT TrayMenuUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool deactivated = message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE;
    if (deactivated || (message == WM_KEYDOWN && wParam == VK_ESCAPE))
        Close(kNone);
    return LayoutWindow::HandleMessage(message, wParam, lParam);
}
