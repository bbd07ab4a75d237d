#include "keymap/CrossKeyWnd.h"

#include "keymap/KeyGeometry.h"
#include "keymap/KeyNames.h"
#include "keymap/SingleKeyWnd.h"

#include <windowsx.h>

namespace playkit {
namespace {

// Unscaled: how near to an edge's middle a press resizes.
constexpr int kEdgeReach = 12;
constexpr int kEdgeSpan = 24;

} // namespace

CrossKeyWnd::CrossKeyWnd(HWND owner, MarkerOwner& markers)
    : BaseWnd(owner, "PadViewer/xml/CrossKeyWnd.xml", "CrossKeyWnd"), m_markers(markers) {}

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
    SetForegroundWindow(GetHWND());
    ::SetFocus(GetHWND());
}

void CrossKeyWnd::EndEdit() {
    if (std::exchange(m_editing, 0) == 0)
        return;
    for (auto& button : m_buttons)
        button.editing = false;
    Refresh();
}

void CrossKeyWnd::OnDismiss() {
    EndEdit();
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
    const RECT close = m_face->CloseArea();
    return PtInRect(&close, point) ? HTCLIENT : HTCAPTION;
}

void CrossKeyWnd::KeepSquare(WPARAM edge, RECT& proposed) const {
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
    case WM_NCMOUSEMOVE:
    case WM_MOUSEMOVE: {
        m_face->SetHover(true);
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE | (message == WM_NCMOUSEMOVE ? TME_NONCLIENT : 0u), GetHWND(),
                              0};
        TrackMouseEvent(&track);
        break;
    }
    case WM_NCMOUSELEAVE:
    case WM_MOUSELEAVE: {
        POINT cursor{};
        GetCursorPos(&cursor);
        if (WindowFromPoint(cursor) != GetHWND())
            m_face->SetHover(false);
        break;
    }
    case WM_LBUTTONDOWN: {
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const RECT close = m_face->CloseArea();
        if (PtInRect(&close, point)) {
            m_markers.OnPadRemoved();
            return 0;
        }
        break;
    }
    case WM_NCLBUTTONDBLCLK: {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ::ScreenToClient(GetHWND(), &point);
        if (const int letter = m_face->ButtonAt(point))
            BeginEdit(letter);
        return 0;
    }
    case WM_MOVING: {
        auto* moving = reinterpret_cast<RECT*>(lParam);
        *moving = KeptInArea(*moving, m_markers.MarkerArea());
        return TRUE;
    }
    case WM_SIZING:
        KeepSquare(wParam, *reinterpret_cast<RECT*>(lParam));
        return TRUE;
    case WM_EXITSIZEMOVE: {
        RECT window{};
        ::GetWindowRect(GetHWND(), &window);
        m_markers.OnPadMoved(window);
        break;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (m_editing != 0 && wParam != VK_ESCAPE) {
            if (const auto name = EditorNameOf(static_cast<int>(wParam))) {
                const int letter = m_editing;
                EndEdit();
                m_markers.OnPadNamed(letter, *name);
            }
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            EndEdit();
        break;
    default:
        break;
    }
    return BaseWnd::HandleMessage(message, wParam, lParam);
}

} // namespace playkit
