/*
 * Labels the key button's pop-up for the current state, places it beside the button and passes its
 * clicks on. Both callbacks are called unchecked, so neither may be empty.
 */
#include "keymap/KeySwitchWnd.h"

namespace playkit {
namespace {

// Unscaled.
constexpr SIZE kSize{128, 84};
constexpr int kGap = 8;

} // namespace

KeySwitchWnd::KeySwitchWnd(HWND playWindow, std::function<void()> onToggle, std::function<void()> onEdit)
    : BaseWnd(playWindow, "PadViewer/xml/KeySwitchWnd.xml", "KeySwitchWnd", WS_EX_NOACTIVATE),
      m_onToggle(std::move(onToggle)),
      m_onEdit(std::move(onEdit)) {}

void KeySwitchWnd::InitWnd() {
    Find("btn_close_key")->OnClick([this] {
        // Hidden first, so that the pop-up is told to go before the callback does its work.
        ShowWnd(false);
        m_onToggle();
    });
    Find("btn_edit_key")->OnClick([this] {
        ShowWnd(false);
        m_onEdit();
    });
}

void KeySwitchWnd::ShowAt(const RECT& button, bool mappingOn) {
    CreateWnd();
    auto* toggle = Find<ui::CButtonUI>("btn_close_key");
    // Text and icon stand for what a click will do, not for the present state: with mapping on,
    // the button offers to turn it off.
    toggle->SetText(mappingOn ? "关闭键位" : "开启键位");
    toggle->SetIcon(mappingOn ? "PadViewer/img/moreBar/key-switch-close.png"
                              : "PadViewer/img/moreBar/key-switch-open.png");

    const SIZE size = Scale(kSize);
    const int gap = Scale(kGap);
    const RECT area = ui::WorkAreaAt(button);
    // At 100% scale, a button from 1760 to 1800 in an area ending at 1920 would need 1936, so the
    // pop-up goes to its left, at 1624.
    const bool fitsRight = button.right + gap + size.cx <= area.right;
    const int left = fitsRight ? button.right + gap : button.left - gap - size.cx;
    MoveTo(ui::KeptInside(ui::RectAt(left, button.top, size.cx, size.cy), area));
    ShowWnd(true, false);
}

} // namespace playkit
