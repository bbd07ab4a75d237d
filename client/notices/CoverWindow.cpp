#include "notices/CoverWindow.h"

void CoverWindow::PlaceWnd() {
    RECT owner{};
    if (!::GetWindowRect(GetParentWnd(), &owner))
        return CenterWindow();
    SetWindowPos(GetHWND(), nullptr, owner.left, owner.top, owner.right - owner.left, owner.bottom - owner.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CoverWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSKEYDOWN && wParam == VK_F4)
        return 0;
    return XBaseUI::HandleMessage(message, wParam, lParam);
}
