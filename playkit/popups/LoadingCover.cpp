#include "popups/LoadingCover.h"

namespace playkit {
namespace {

// Unscaled: in full screen the two bars lie over the picture, and must stay within reach.
constexpr RECT kFullScreenBars{0, 40, 40, 0};

} // namespace

LoadingCover::LoadingCover(PlayWindow& window) : m_window(window), m_cover(window.Handle()) {}

void LoadingCover::Show(Reason reason) {
    m_reasons.insert(reason);
    Follow();
}

void LoadingCover::Hide(Reason reason) {
    m_reasons.erase(reason);
    Follow();
}

void LoadingCover::HideAll() {
    m_reasons.clear();
    Follow();
}

void LoadingCover::Follow() {
    const HWND window = m_window.Handle();
    // Whatever disables the window wants the user's eyes instead: a box over it, from this program or from the
    // client, or the countdown. The cover takes no focus, and under Wine it would stay above the box and its clicks.
    if (m_reasons.empty() || !IsWindowVisible(window) || IsIconic(window) || !IsWindowEnabled(window))
        return m_cover.Hide();
    // Without a picture, the logo that stands in for it would show through the ring.
    m_cover.SetOpaque(m_reasons.contains(Reason::Picture) || m_reasons.contains(Reason::Session));
    m_window.Ui().UpdateLayout();
    const ui::CControlUI& picture = *m_window.Ui().GetRoot()->Find("picture_notes");
    m_cover.ShowOver(
        ui::Deflate(picture.GetScreenPos(), m_window.State().fullScreen ? picture.Scale(kFullScreenBars) : RECT{}));
}

} // namespace playkit
