#include "keymap/MarkerWnd.h"

#include "keymap/KeyNames.h"

#include <windowsx.h>

namespace playkit {

RECT KeptInArea(const RECT& window, const RECT& area) {
    const int width = ui::Width(window);
    const int height = ui::Height(window);
    const int left = std::max<int>(area.left, std::min<int>(window.left, area.right - width));
    const int top = std::max<int>(area.top, std::min<int>(window.top, area.bottom - height));
    return {left, top, left + width, top + height};
}

void MarkerWnd::TakeKeyboard() {
    // Activating a window that is active already deactivates it for a moment, which would end the edit.
    if (GetForegroundWindow() == GetHWND())
        return;
    ShowWnd(true, true);
    SetForegroundWindow(GetHWND());
    ::SetFocus(GetHWND());
}

LRESULT MarkerWnd::OnNcHitTest(POINT point) {
    const RECT close = CloseArea();
    return !IsWaitingForKey() && PtInRect(&close, point) ? HTCLIENT : HTCAPTION;
}

LRESULT MarkerWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCMOUSEMOVE:
    case WM_MOUSEMOVE: {
        SetHover(true);
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE | (message == WM_NCMOUSEMOVE ? TME_NONCLIENT : 0u), GetHWND(),
                              0};
        TrackMouseEvent(&track);
        break;
    }
    case WM_NCMOUSELEAVE:
    case WM_MOUSELEAVE: {
        // Between the face and the close corner the pointer leaves one area for the other.
        POINT cursor{};
        GetCursorPos(&cursor);
        if (WindowFromPoint(cursor) != GetHWND())
            SetHover(false);
        break;
    }
    case WM_LBUTTONDOWN: {
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const RECT close = CloseArea();
        if (PtInRect(&close, point)) {
            OnCloseClicked();
            return 0;
        }
        break;
    }
    case WM_MOVING: {
        auto* moving = reinterpret_cast<RECT*>(lParam);
        *moving = KeptInArea(*moving, m_markers.MarkerArea());
        return TRUE;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (IsWaitingForKey() && wParam != VK_ESCAPE) {
            if (const auto name = EditorNameOf(static_cast<int>(wParam)))
                OnKeyNamed(*name);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // Another of the program's windows takes the keyboard. Without one, the window manager may only have taken
        // it for a moment, as it does during a double click; the key still waits for the user's return.
        if (LOWORD(wParam) == WA_INACTIVE && lParam != 0)
            EndEdit();
        break;
    default:
        break;
    }
    return BaseWnd::HandleMessage(message, wParam, lParam);
}

} // namespace playkit
