#include "keymap/SingleKeyWnd.h"

#include "base/Encoding.h"
#include "keymap/KeyNames.h"

#include <windowsx.h>

namespace playkit {

RECT KeptInArea(const RECT& window, const RECT& area) {
    const int width = ui::Width(window);
    const int height = ui::Height(window);
    const int left = std::max<int>(area.left, std::min<int>(window.left, area.right - width));
    const int top = std::max<int>(area.top, std::min<int>(window.top, area.bottom - height));
    return {left, top, left + width, top + height};
}

SingleKeyWnd::SingleKeyWnd(HWND owner, MarkerOwner& markers, int id, std::string name)
    : BaseWnd(owner, "PadViewer/xml/SingleKeyWnd.xml", "SingleKeyWnd"),
      m_markers(markers),
      m_id(id),
      m_name(std::move(name)) {
    SetWindowTitle("SingleKeyWnd " + m_name);
}

void SingleKeyWnd::InitWnd() {
    m_face = Find<CVlaySingleExUI>("vlay_main");
    m_face->SetToolTip("拖动以移动，双击后按键修改");
    Refresh();
}

void SingleKeyWnd::SetConflict(bool conflict) {
    m_conflict = conflict;
    Refresh();
}

void SingleKeyWnd::PlaceAt(POINT centre) {
    const int half = Scale(kHalfSize);
    MoveTo(KeptInArea({centre.x - half, centre.y - half, centre.x + half, centre.y + half}, m_markers.MarkerArea()));
}

void SingleKeyWnd::BeginEdit() {
    m_editing = true;
    Refresh();
    ShowWnd(true, true);
    SetForegroundWindow(GetHWND());
    ::SetFocus(GetHWND());
}

void SingleKeyWnd::EndEdit() {
    if (!std::exchange(m_editing, false))
        return;
    Refresh();
    if (m_name.empty())
        m_markers.OnSingleRemoved(m_id);
}

void SingleKeyWnd::OnDismiss() {
    EndEdit();
}

void SingleKeyWnd::Refresh() {
    if (m_face)
        m_face->SetKey(m_name, m_editing, m_conflict);
}

void SingleKeyWnd::TrackLeave() {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE | TME_NONCLIENT, GetHWND(), 0};
    TrackMouseEvent(&track);
}

LRESULT SingleKeyWnd::OnNcHitTest(POINT point) {
    const RECT close = m_face->CloseArea();
    return !m_editing && PtInRect(&close, point) ? HTCLIENT : HTCAPTION;
}

LRESULT SingleKeyWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCMOUSEMOVE:
    case WM_MOUSEMOVE:
        m_face->SetHover(true);
        TrackLeave();
        break;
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
            m_markers.OnSingleRemoved(m_id);
            return 0;
        }
        break;
    }
    case WM_NCLBUTTONDBLCLK:
        BeginEdit();
        return 0;
    case WM_EXITSIZEMOVE: {
        RECT window{};
        ::GetWindowRect(GetHWND(), &window);
        const RECT kept = KeptInArea(window, m_markers.MarkerArea());
        if (!EqualRect(&kept, &window))
            MoveTo(kept);
        m_markers.OnSingleMoved(m_id, kept);
        break;
    }
    case WM_MOVING: {
        auto* moving = reinterpret_cast<RECT*>(lParam);
        *moving = KeptInArea(*moving, m_markers.MarkerArea());
        return TRUE;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (m_editing && wParam != VK_ESCAPE) {
            if (const auto name = EditorNameOf(static_cast<int>(wParam))) {
                m_name = *name;
                SetWindowTitle("SingleKeyWnd " + m_name);
                SetWindowTextW(GetHWND(), U2W("SingleKeyWnd " + m_name).c_str());
                EndEdit();
                m_markers.OnSingleNamed(m_id, m_name);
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
