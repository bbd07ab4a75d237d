#include "popups/BaseWnd.h"

namespace playkit {

void BaseWnd::MoveTo(const RECT& rect) {
    SetWindowPos(GetHWND(), nullptr, rect.left, rect.top, ui::Width(rect), ui::Height(rect),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT BaseWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool dismissed = (message == WM_SYSKEYDOWN && wParam == VK_F4) ||
                           (message == WM_KEYDOWN && wParam == VK_ESCAPE) ||
                           (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE);
    if (!dismissed)
        return LayoutWindow::HandleMessage(message, wParam, lParam);
    OnDismiss();
    return 0;
}

} // namespace playkit
