/*
 * Turns a drag with the left button into a rectangle and reports the tiles under it. A press on
 * the tiles sets m_anchor, a long enough move lets Begin ask the listener and create m_cover, and
 * the release or a lost capture clears both. The anchor is kept in content coordinates, so it
 * stays on its tile when the view scrolls during the drag.
 */
#include "devices/views/DragSelection.h"

#include "widgets/LayoutWindow.h"

#include <windowsx.h>

namespace {

constexpr int kScrollBarWidth = 10;
// Less than this is a click by an unsteady hand.
constexpr int kLeastDrag = 8;

RECT Spanning(POINT a, POINT b) {
    // The added 1 makes the right and bottom edges exclusive, so even a single point spans a
    // rectangle of 1 by 1.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

} // namespace

// The translucent rectangle.
class PopCoverUI final : public widgets::LayoutWindow {
public:
    explicit PopCoverUI(HWND owner)
        : LayoutWindow(owner, "MainUI/PopCoverUI.xml", "PopCoverUI", WS_POPUP,
                       WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT) {}

    // `rect` is in the owner's client area.
    void Cover(RECT rect) {
        // A popup is placed in screen coordinates, which the null target window stands for.
        MapWindowRect(GetParentWnd(), nullptr, &rect);
        if (CreateWnd()) {
            SetWindowPos(GetHWND(), nullptr, rect.left, rect.top, ui::Width(rect), ui::Height(rect),
                         SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW);
        }
    }
};

DragSelection::DragSelection(PadGridUI& grid, Listener listener) : m_grid(grid), m_listener(std::move(listener)) {}

// Defined here, where PopCoverUI is complete, because the unique_ptr has to delete it.
DragSelection::~DragSelection() = default;

void DragSelection::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (message == WM_LBUTTONDOWN)
        Press(point);
    else if (message == WM_MOUSEMOVE && m_anchor && (wParam & MK_LBUTTON))
        Move(point);
    else if (message == WM_LBUTTONUP || (message == WM_CAPTURECHANGED && m_cover))
        End();
}

void DragSelection::Press(POINT point) {
    const ui::CControlUI* pressed = m_grid.GetManager()->FindControl(point);
    // Edit controls keep their own dragging, and the strip at the right is left to the scroll bar.
    // A press anywhere else clears the anchor, so the moves that follow are ignored.
    const bool onTiles = m_grid.IsShown() && pressed && m_grid.Holds(pressed) && !pressed->Is<ui::CEditUI>() &&
                         point.x < m_grid.GetPos().right - m_grid.Scale(kScrollBarWidth);
    m_anchor = onTiles ? std::optional(m_grid.ToContent(point)) : std::nullopt;
}

void DragSelection::Move(POINT point) {
    const RECT area = Spanning(*m_anchor, m_grid.ToContent(point));
    // The distance counts only until the cover exists, so dragging back to the start still updates
    // the tiles. Unscaled, a move of 7 spans 8 and is ignored, while 8 spans 9 and begins. After a
    // refusal the anchor stays, and the next move asks again.
    if (!m_cover && (std::max(ui::Width(area), ui::Height(area)) <= m_grid.Scale(kLeastDrag) || !Begin()))
        return;
    // Only the visible rectangle is clipped to the view. The tiles come from the unclipped area,
    // so those scrolled out of sight still count.
    m_cover->Cover(ui::Intersect(Spanning(m_grid.FromContent(*m_anchor), point), m_grid.GetPos()));
    m_listener.onTouch(m_grid.Grid().Touching({area.left, area.top, area.right, area.bottom}));
}

bool DragSelection::Begin() {
    if (!m_listener.onBegin())
        return false;
    // Taking the pointer from the pressed control keeps the release from being a click.
    ReleaseCapture();
    SetCapture(m_grid.GetPaintWindow());
    // Created after the capture has changed hands: ReleaseCapture sends WM_CAPTURECHANGED, which
    // HandleMessage takes as the end of the drag once a cover exists.
    m_cover = std::make_unique<PopCoverUI>(m_grid.GetPaintWindow());
    return true;
}

void DragSelection::End() {
    m_anchor.reset();
    m_cover.reset();
}
