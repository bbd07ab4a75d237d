#include "keymap/SingleKeyWnd.h"

#include "base/Encoding.h"

namespace playkit {
namespace {

// The title tells the markers apart, for those who look at the screen's windows.
std::string TitleOf(const std::string& name) {
    return "SingleKeyWnd " + name;
}

} // namespace

SingleKeyWnd::SingleKeyWnd(HWND owner, MarkerOwner& markers, int id, std::string name)
    : MarkerWnd(owner, markers, "PadViewer/xml/SingleKeyWnd.xml", "SingleKeyWnd"), m_id(id), m_name(std::move(name)) {
    SetWindowTitle(TitleOf(m_name));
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
    TakeKeyboard();
}

void SingleKeyWnd::EndEdit() {
    if (!std::exchange(m_editing, false))
        return;
    Refresh();
    if (m_name.empty())
        m_markers.OnSingleRemoved(m_id);
}

void SingleKeyWnd::OnKeyNamed(const std::string& name) {
    m_name = name;
    SetWindowTextW(GetHWND(), U2W(TitleOf(m_name)).c_str());
    EndEdit();
    m_markers.OnSingleNamed(m_id, m_name);
}

void SingleKeyWnd::Refresh() {
    if (m_face)
        m_face->SetKey(m_name, m_editing, m_conflict);
}

LRESULT SingleKeyWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCLBUTTONDBLCLK:
        BeginEdit();
        return 0;
    case WM_EXITSIZEMOVE:
        m_markers.OnSingleMoved(m_id, GetWindowRect());
        break;
    default:
        break;
    }
    return MarkerWnd::HandleMessage(message, wParam, lParam);
}

} // namespace playkit
