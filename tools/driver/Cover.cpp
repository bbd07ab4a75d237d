/*
 * Checks in turn for a disabled root, a point on no monitor and a covering window, and reports a
 * cover even after raising the root above it, so callers look again, as Driver::Reach does by
 * polling.
 */
#include "driver/Cover.h"

#include "driver/Desktop.h"
#include "driver/Report.h"

namespace driver {
namespace {

// The topmost window that takes the mouse there. WindowFromPoint would pass over one that a modal box has disabled.
HWND TopLevelWindowAt(POINT point) {
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        RECT rect{};
        const bool isSolid = !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
        if (IsWindowVisible(window) && isSolid && GetWindowRect(window, &rect) && PtInRect(&rect, point))
            return window;
    }
    return nullptr;
}

} // namespace

void BringToFront(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
    SetForegroundWindow(window);
}

std::optional<std::string> Uncover(HWND window, POINT point) {
    HWND root = GetAncestor(window, GA_ROOT);
    if (!IsWindowEnabled(root))
        return "its window is blocked by a modal box";
    if (!MonitorFromPoint(point, MONITOR_DEFAULTTONULL))
        return "it is off the screen";
    HWND cover = TopLevelWindowAt(point);
    // Either test is enough, since the walk compares whole rectangles and can name a window whose
    // region leaves this point open.
    if (cover == root || GetAncestor(WindowFromPoint(point), GA_ROOT) == root)
        return std::nullopt;
    // Owned windows stay above their owner, so raising the root would not clear its own pop-up.
    if (GetAncestor(cover, GA_ROOTOWNER) != GetAncestor(root, GA_ROOTOWNER))
        BringToFront(root);
    return "it is covered by " + Summarise(DescribeWindow(cover));
}

} // namespace driver
