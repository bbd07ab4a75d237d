// The base of a play window's secondary windows: one layout, no taskbar button, and one way to be dismissed.
// The object belongs to whoever made it, and destroying it ends the window. UI thread only.
#pragma once

#include "widgets/LayoutWindow.h"

namespace playkit {

class BaseWnd : public widgets::LayoutWindow {
public:
    bool IsVisible() const { return IsWindowVisible(GetHWND()); }

protected:
    // `className` is also the window's title.
    BaseWnd(HWND owner, std::string layout, std::string className, DWORD exStyle = 0)
        : LayoutWindow(owner, std::move(layout), std::move(className), WS_POPUP, exStyle | WS_EX_TOOLWINDOW) {}

    // In screen pixels.
    void MoveTo(const RECT& rect);

    // Alt+F4 or Esc.
    virtual void OnDismiss() { Close(IDCANCEL); }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

} // namespace playkit
