// What the key editor's markers have in common: dragged by their face and kept inside the picture, a close corner that
// shows while the pointer is over them, and a key press that names what waits for one. UI thread only.
#pragma once

#include "keymap/MarkerOwner.h"
#include "popups/BaseWnd.h"

namespace playkit {

class MarkerWnd : public BaseWnd {
protected:
    MarkerWnd(HWND owner, MarkerOwner& markers, std::string layout, std::string className)
        : BaseWnd(owner, std::move(layout), std::move(className)), m_markers(markers) {}

    // In client pixels.
    virtual RECT CloseArea() const = 0;
    virtual void SetHover(bool hover) = 0;
    virtual void OnCloseClicked() = 0;
    // While something waits for its key.
    virtual bool IsWaitingForKey() const = 0;
    virtual void OnKeyNamed(const std::string& name) = 0;
    virtual void EndEdit() = 0;

    // Caption, but for the close corner.
    LRESULT OnNcHitTest(POINT point) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDismiss() override { EndEdit(); }
    // Takes the keyboard, for a key to be named.
    void TakeKeyboard();

    MarkerOwner& m_markers;
};

// Keeps a marker's window rectangle inside the area, moving it without changing its size.
RECT KeptInArea(const RECT& window, const RECT& area);

} // namespace playkit
