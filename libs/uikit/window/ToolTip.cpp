/*
 * Builds a one-label window from a control's tooltip data and puts it beside the pointer.
 * ShowByPointer creates it one pixel large, measures the label that it then holds, and shows it
 * only once it is placed.
 */
#include "uikit/window/ToolTip.h"

#include "uikit/controls/Label.h"

namespace ui {
namespace {

constexpr Color kDefaultBkColor = 0xE02C2C33;
constexpr int kDefaultMaxWidth = 320;
constexpr int kRadius = 4;
constexpr RECT kTextPadding{10, 6, 10, 6};
// Clear of the pointer's own picture.
constexpr RECT kPointerBox{5, -5, 6, 20};

} // namespace

WindowLayout ToolTip::BuildLayout() {
    auto label = std::make_unique<CLabelUI>();
    label->SetName("tooltip");
    label->SetText(m_info.text);
    label->SetFont(m_info.font);
    label->SetTextColor(m_info.textColor ? m_info.textColor : kWhite);
    label->SetBkColor(m_info.bkColor ? m_info.bkColor : kDefaultBkColor);
    label->SetBkImage(m_info.bkImage);
    label->SetTextPadding(kTextPadding);
    label->SetWordBreak(true);
    if (m_info.width > 0 && m_info.height > 0)
        label->SetAlign(Align::Center);
    return {std::move(label), {.roundCorner = kRadius, .layered = true}};
}

void ToolTip::ShowByPointer(HWND owner) {
    POINT pointer{};
    GetCursorPos(&pointer);
    // Above its owner as any owned window is; topmost with a topmost owner only, as any fleeting pop-up.
    if (!Create(owner, "", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT,
                RectAt(pointer.x, pointer.y, 1, 1)))
        return;
    SIZE size = Scale(SIZE{m_info.width, m_info.height});
    // Unless both sides are given, the label decides: with neither given at 150 percent, the width
    // is its claim but at most 480, and longer text wraps. The height is measured last, since it
    // depends on that width; a height given alone is ignored.
    if (size.cx <= 0 || size.cy <= 0) {
        const CControlUI& label = *GetManager().GetRoot();
        size.cx = std::min<int>(label.WidthClaim(true).min, size.cx > 0 ? size.cx : Scale(kDefaultMaxWidth));
        size.cy = label.HeightClaim(size.cx, true).min;
    }
    MoveBeside(Offset(Scale(kPointerBox), pointer.x, pointer.y), size);
    ShowWindow(true, false);
}

} // namespace ui
