/*
 * Wires the editing bar's buttons to the listener and positions the bar against the play window.
 * Place creates the window before measuring it, because the position depends on the bar's own
 * size. The listener is kept by reference and has to outlive the bar.
 */
#include "keymap/KeySettingWnd.h"

namespace playkit {

KeySettingWnd::KeySettingWnd(HWND playWindow, Listener& listener)
    : BaseWnd(playWindow, "PadViewer/xml/KeySettingWnd.xml", "KeySettingWnd", WS_EX_NOACTIVATE),
      m_playWindow(playWindow),
      m_listener(listener) {}

void KeySettingWnd::InitWnd() {
    // These names are looked up in the window's layout, so a button renamed in one has to be
    // renamed in the other.
    Find("btn_add_cross")->OnClick([this] { m_listener.OnAddCross(); });
    Find("btn_add_single")->OnClick([this] { m_listener.OnAddSingle(); });
    Find("btn_save")->OnClick([this] { m_listener.OnSaveKeys(); });
    Find("btn_clear")->OnClick([this] { m_listener.OnClearKeys(); });
    Find("btn_cancer")->OnClick([this] { m_listener.OnCloseEditing(); });
}

void KeySettingWnd::Place(bool fullScreen) {
    CreateWnd();
    RECT play{};
    RECT bar{};
    ::GetWindowRect(m_playWindow, &play);
    ::GetWindowRect(GetHWND(), &bar);
    const int width = ui::Width(bar);
    const int height = ui::Height(bar);
    const int left = (play.left + play.right - width) / 2;
    // Under the window while the screen has room there, else inside its lower edge.
    const bool inside = fullScreen || play.bottom + height > ui::WorkAreaAt(play).bottom;
    // With the play window's bottom at 1000, a bar 60 high and a work area ending at 1040, the bar
    // would reach 1060, so it goes inside, at 940.
    const int top = inside ? play.bottom - height : play.bottom;
    ::SetWindowPos(GetHWND(), fullScreen ? HWND_TOPMOST : HWND_NOTOPMOST, left, top, width, height, SWP_NOACTIVATE);
}

void KeySettingWnd::SetAddCrossEnabled(bool on) {
    Find("btn_add_cross")->SetEnabled(on);
}

void KeySettingWnd::SetAddSingleEnabled(bool on) {
    Find("btn_add_single")->SetEnabled(on);
}

void KeySettingWnd::SetSaveEnabled(bool on) {
    Find("btn_save")->SetEnabled(on);
}

} // namespace playkit
