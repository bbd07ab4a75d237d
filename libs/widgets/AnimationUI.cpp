#include "widgets/AnimationUI.h"

#include "base/Text.h"

namespace widgets {
namespace {

constexpr UINT_PTR kTimerId = 2015;

} // namespace

CAnimationUI::CAnimationUI(HWND owner, Look look)
    : LayoutWindow(owner, "Animation.xml", "Animation", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE),
      m_look(std::move(look)) {
    SetWindowTitle("AnimationWnd");
}

void CAnimationUI::ShowAnimation(bool show) {
    m_wanted = show;
    Update();
}

void CAnimationUI::SetMargins(const RECT& margins) {
    m_margins = margins;
    Update();
}

void CAnimationUI::Follow(UINT ownerMessage) {
    if (m_wanted && (ownerMessage == WM_WINDOWPOSCHANGED || ownerMessage == WM_ENABLE))
        Update();
}

void CAnimationUI::InitWnd() {
    Find("bkVer")->SetBkColor(m_look.background);
    m_picture = Find("animation_label");
    m_picture->SetFixedWidth(m_look.frameSize.cx);
    m_picture->SetFixedHeight(m_look.frameSize.cy);
    ShowNextFrame();
}

void CAnimationUI::PlaceWnd() {
    const HWND owner = GetParentWnd();
    RECT area{};
    ::GetWindowRect(owner, &area);
    area = ui::Deflate(area, ui::CDPI::OfWindow(owner).Scale(m_margins));
    // Directly over the owner, and so beneath its other pop-ups.
    const HWND above = GetWindow(GetAncestor(owner, GA_ROOT), GW_HWNDPREV);
    const bool keepsOrder = above == GetHWND() || (GetWindowLongW(above, GWL_EXSTYLE) & WS_EX_TOPMOST);
    SetWindowPos(GetHWND(), above, area.left, area.top, ui::Width(area), ui::Height(area),
                 SWP_NOACTIVATE | SWP_NOOWNERZORDER | (keepsOrder ? SWP_NOZORDER : 0));
}

void CAnimationUI::Update() {
    const HWND owner = GetParentWnd();
    if (!m_wanted || !IsWindowVisible(owner) || IsIconic(owner) || !IsWindowEnabled(owner)) {
        if (GetHWND())
            KillTimer(GetHWND(), kTimerId);
        ShowWindow(false);
        return;
    }
    if (!CreateWnd())
        return;
    PlaceWnd();
    if (!IsWindowVisible(GetHWND()))
        ShowWindow(true, false);
    SetTimer(GetHWND(), kTimerId, m_look.frameMs, nullptr);
}

void CAnimationUI::ShowNextFrame() {
    if (m_nextFrame >= m_look.frameCount)
        m_nextFrame = 0;
    m_picture->SetBkImage(base::Format("%s%02d.png", m_look.framePrefix.c_str(), m_nextFrame++));
}

LRESULT CAnimationUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTimerId) {
        ShowNextFrame();
        return 0;
    }
    // It ends with its owner or its object, and not by Alt+F4.
    if (message == WM_CLOSE)
        return 0;
    // Whoever else shows it, as the boss key's restore of every window that it hid, cannot bring back a wait that has
    // ended meanwhile: the overlay would stay up, frozen, over a page that it keeps from the clicks.
    if (message == WM_WINDOWPOSCHANGING && !m_wanted)
        reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~SWP_SHOWWINDOW;
    if (message == WM_LBUTTONDOWN)
        SetForegroundWindow(GetAncestor(GetParentWnd(), GA_ROOT));
    return LayoutWindow::HandleMessage(message, wParam, lParam);
}

} // namespace widgets
