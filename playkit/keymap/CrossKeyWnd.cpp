#include "keymap/CrossKeyWnd.h"

#include "keymap/KeyGeometry.h"
#include "keymap/KeyNames.h"

#include <windowsx.h>

namespace playkit {
namespace {

// Unscaled: how near to an edge's middle a press resizes.
constexpr int kEdgeReach = 12;
constexpr int kEdgeSpan = 24;

// The side that a hit on an edge sizes, or 0.
int EdgeOf(int hit) {
    switch (hit) {
    case HTLEFT:
        return WMSZ_LEFT;
    case HTRIGHT:
        return WMSZ_RIGHT;
    case HTTOP:
        return WMSZ_TOP;
    case HTBOTTOM:
        return WMSZ_BOTTOM;
    default:
        return 0;
    }
}

} // namespace

CrossKeyWnd::CrossKeyWnd(HWND owner, MarkerOwner& markers)
    : MarkerWnd(owner, markers, "PadViewer/xml/CrossKeyWnd.xml", "CrossKeyWnd") {}

void CrossKeyWnd::InitWnd() {
    m_face = Find<CVlayCrossExUI>("vlay_main");
    m_face->SetToolTip("拖动以移动，拖动边缘以缩放，双击按键修改");
    Refresh();
}

void CrossKeyWnd::Show(const PadMarker& pad, bool landscapeNow, const std::set<std::string>& conflicts) {
    for (std::size_t i = 0; i < pad.buttons.size(); ++i) {
        const PadButton& button = pad.buttons[i];
        m_buttons[i] = {button.letter, button.name, ShownDirection(button.direction, pad.savedLandscape, landscapeNow),
                        conflicts.contains(button.name), button.letter == m_editing};
    }
    Refresh();
}

void CrossKeyWnd::Refresh() {
    if (m_face)
        m_face->SetButtons(m_buttons);
}

void CrossKeyWnd::PlaceAt(POINT centre, int size) {
    const int half = size / 2;
    MoveTo({centre.x - half, centre.y - half, centre.x - half + size, centre.y - half + size});
}

void CrossKeyWnd::BeginEdit(int letter) {
    m_editing = letter;
    for (auto& button : m_buttons)
        button.editing = button.letter == letter;
    Refresh();
    TakeKeyboard();
}

void CrossKeyWnd::EndEdit() {
    if (std::exchange(m_editing, 0) == 0)
        return;
    for (auto& button : m_buttons)
        button.editing = false;
    Refresh();
}

void CrossKeyWnd::OnKeyNamed(const std::string& name) {
    const int letter = m_editing;
    EndEdit();
    m_markers.OnPadNamed(letter, name);
}

// `point` is in the client area, which is the whole window.
LRESULT CrossKeyWnd::OnNcHitTest(POINT point) {
    RECT client{};
    GetClientRect(GetHWND(), &client);
    const int reach = Scale(kEdgeReach);
    const int span = Scale(kEdgeSpan);
    const bool acrossMiddle = std::abs(point.x - client.right / 2) <= span;
    const bool downMiddle = std::abs(point.y - client.bottom / 2) <= span;
    if (downMiddle && point.x < reach)
        return HTLEFT;
    if (downMiddle && client.right - point.x <= reach)
        return HTRIGHT;
    if (acrossMiddle && point.y < reach)
        return HTTOP;
    if (acrossMiddle && client.bottom - point.y <= reach)
        return HTBOTTOM;
    return MarkerWnd::OnNcHitTest(point);
}

// Sizing is ours, for window managers differ in whether they size a window without a frame.
void CrossKeyWnd::ResizeTo(int edge) {
    POINT cursor{};
    GetCursorPos(&cursor);
    RECT proposed = m_sizing->start;
    switch (edge) {
    case WMSZ_LEFT:
        proposed.left = cursor.x;
        break;
    case WMSZ_RIGHT:
        proposed.right = cursor.x;
        break;
    case WMSZ_TOP:
        proposed.top = cursor.y;
        break;
    default:
        proposed.bottom = cursor.y;
        break;
    }
    KeepSquare(edge, proposed);
    MoveTo(proposed);
}

void CrossKeyWnd::KeepSquare(int edge, RECT& proposed) const {
    const RECT area = m_markers.MarkerArea();
    proposed.left = std::max(proposed.left, area.left);
    proposed.top = std::max(proposed.top, area.top);
    proposed.right = std::min(proposed.right, area.right);
    proposed.bottom = std::min(proposed.bottom, area.bottom);
    const int least = Scale(kMinSize);
    if (edge == WMSZ_LEFT || edge == WMSZ_RIGHT) {
        int size = std::max<int>(least, ui::Width(proposed));
        size = std::min<int>(size, area.bottom - proposed.top);
        if (edge == WMSZ_LEFT)
            proposed.left = proposed.right - size;
        else
            proposed.right = proposed.left + size;
        proposed.bottom = proposed.top + size;
    } else {
        int size = std::max<int>(least, ui::Height(proposed));
        size = std::min<int>(size, area.right - proposed.left);
        if (edge == WMSZ_TOP)
            proposed.top = proposed.bottom - size;
        else
            proposed.bottom = proposed.top + size;
        proposed.right = proposed.left + size;
    }
}

LRESULT CrossKeyWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCLBUTTONDBLCLK: {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ::ScreenToClient(GetHWND(), &point);
        if (const int letter = m_face->ButtonAt(point))
            BeginEdit(letter);
        return 0;
    }
    case WM_NCLBUTTONDOWN:
        if (const int edge = EdgeOf(static_cast<int>(wParam))) {
            m_sizing = {edge, GetWindowRect()};
            SetCapture(GetHWND());
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        if (m_sizing) {
            ResizeTo(m_sizing->edge);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (std::exchange(m_sizing, std::nullopt)) {
            if (message == WM_LBUTTONUP)
                ReleaseCapture();
            m_markers.OnPadMoved(GetWindowRect());
            return 0;
        }
        break;
    case WM_EXITSIZEMOVE:
        m_markers.OnPadMoved(GetWindowRect());
        break;
    default:
        break;
    }
    return MarkerWnd::HandleMessage(message, wParam, lParam);
}

} // namespace playkit
