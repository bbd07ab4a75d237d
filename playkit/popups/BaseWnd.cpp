#include "popups/BaseWnd.h"

namespace playkit {

void BaseWnd::MoveTo(const RECT& rect) {
    SetWindowPos(GetHWND(), nullptr, rect.left, rect.top, ui::Width(rect), ui::Height(rect),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT BaseWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!widgets::IsDismissal(message, wParam))
        return LayoutWindow::HandleMessage(message, wParam, lParam);
    OnDismiss();
    return 0;
}

} // namespace playkit
