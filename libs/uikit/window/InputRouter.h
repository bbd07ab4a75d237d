// Turns a window's mouse and keyboard messages into events; knows what is hot, pressed and focused. UI thread.
//
// Any event may remove controls or destroy the window and this object with it, so state is read afresh after each.
#pragma once

#include "uikit/controls/Control.h"

namespace ui {

class ToolTip;

class InputRouter {
public:
    static constexpr UINT_PTR kToolTipTimer = 0x7FFF0000;

    explicit InputRouter(CPaintManagerUI& manager);
    ~InputRouter();

    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The control, with all in it, is leaving the window. Returns the press that this ended, held by it or by one in
    // it, which is then owed a CaptureLost.
    CControlUI* Forget(const CControlUI& control);
    // Controls may have moved under a resting pointer.
    void RefreshHover();
    void ShowToolTip();

    POINT MousePos() const { return m_mouse; }
    CControlUI* Focus() const { return m_focus; }
    bool IsFocusVisible() const { return m_focusVisible; }
    void SetFocus(CControlUI* control, bool byKeyboard = false);
    void MoveFocus(bool forward);
    void OnFocusLost(HWND to);

private:
    HWND Window() const;
    std::optional<LRESULT> HandleMouse(UINT message, POINT point);
    std::optional<LRESULT> HandleKey(UINT message, UINT key);
    void Send(CControlUI* target, EventType type) const;
    void Hover(CControlUI* target);
    void Move();
    void Press(EventType type);
    void Release();
    void Leave();
    void HideToolTip();
    void FocusNativeWindow();
    bool UpdateCursor() const;
    POINT FromScreen(LPARAM point) const;

    CPaintManagerUI& m_manager;
    POINT m_mouse{};
    bool m_mouseInside = false;
    CControlUI* m_hot = nullptr; // the innermost; its ancestors are hot too
    CControlUI* m_pressed = nullptr;
    CControlUI* m_focus = nullptr;
    CControlUI* m_focusToResume = nullptr; // while another window has the keyboard
    bool m_focusVisible = false;
    std::unique_ptr<ToolTip> m_toolTip;
    base::Lifetime m_lifetime;
};

} // namespace ui
