#include "toolbar/MoreBarWnd.h"

namespace playkit {
namespace {

// Unscaled.
constexpr int kWidth = 88;
constexpr int kRowHeight = 32;
constexpr int kMargins = 16;
constexpr int kGap = 4;

} // namespace

MoreBarWnd::MoreBarWnd(HWND owner) : BaseWnd(owner, "PadViewer/xml/MoreBarWnd.xml", "MoreBarWnd", WS_EX_NOACTIVATE) {}

void MoreBarWnd::InitWnd() {
    m_buttons = Find<ui::CContainerUI>("vlay_bar");
}

void MoreBarWnd::ShowAt(const RECT& rightBar, const RECT& button) {
    const SIZE size = Scale(SIZE{kWidth, m_buttons->GetCount() * kRowHeight + kMargins});
    const RECT area = ui::WorkAreaAt(rightBar);
    const int gap = Scale(kGap);
    const bool fitsRight = rightBar.right + gap + size.cx <= area.right;
    const int left = fitsRight ? rightBar.right + gap : rightBar.left - gap - size.cx;
    MoveTo(ui::KeptInside(ui::RectAt(left, button.bottom - size.cy, size.cx, size.cy), area));
    ShowWindow(true, false);
}

} // namespace playkit
