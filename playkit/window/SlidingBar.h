// A bar of the full-screen window that appears when the pointer touches its edge of the screen, and goes again a
// while after the pointer has left it. UI thread only.
#pragma once

#include "base/UiTimer.h"
#include "uikit/UiKit.h"

namespace playkit {

class SlidingBar {
public:
    // `show` makes the bar visible or not.
    SlidingBar(const ui::CControlUI& bar, std::chrono::milliseconds stay, std::function<void(bool)> show)
        : m_bar(bar), m_stay(stay), m_show(std::move(show)) {}

    void Reveal() {
        m_show(true);
        HideAfter(m_stay);
    }

    void HideAfter(std::chrono::milliseconds delay) {
        m_hide.Start(delay, [this] { m_show(false); });
    }

    void Stay() { m_hide.Stop(); }

    void OnPointer(POINT point, bool atEdge) {
        if (!m_bar.IsVisible()) {
            if (atEdge)
                m_show(true);
        } else if (atEdge || ui::Contains(m_bar.GetPos(), point)) {
            Stay();
        } else if (!m_hide.IsPending()) {
            HideAfter(m_stay);
        }
    }

private:
    const ui::CControlUI& m_bar;
    std::chrono::milliseconds m_stay;
    std::function<void(bool)> m_show;
    base::UiTimer m_hide;
};

} // namespace playkit
