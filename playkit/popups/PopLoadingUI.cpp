#include "popups/PopLoadingUI.h"

#include "base/Text.h"

namespace playkit {
namespace {

constexpr UINT kFrameTimer = 21090;
constexpr UINT kFrameMs = 100;
constexpr int kFrameCount = 15;

} // namespace

PopLoadingUI::PopLoadingUI(HWND owner) : BaseWnd(owner, "Loading/LoadingUI.xml", "PopVersionNewUI", WS_EX_NOACTIVATE) {}

void PopLoadingUI::InitWnd() {
    m_ring = Find("lab_load");
    m_ring->On(ui::NotifyType::Timer, [this] {
        m_frame = (m_frame + 1) % kFrameCount;
        m_ring->SetBkImage(base::Format("Loading/%d.png", m_frame));
    });
}

void PopLoadingUI::ShowOver(const RECT& rect) {
    if (!CreateWnd())
        return;
    MoveTo(rect);
    if (IsVisible())
        return;
    m_ring->SetTimer(kFrameTimer, kFrameMs);
    ShowWindow(true, false);
}

void PopLoadingUI::SetOpaque(bool opaque) {
    if (CreateWnd())
        GetManager().GetRoot()->SetAttribute("bkcolor", opaque ? "dark" : "");
}

void PopLoadingUI::Hide() {
    if (!GetHWND())
        return;
    m_ring->KillTimer(kFrameTimer);
    ShowWindow(false);
}

} // namespace playkit
