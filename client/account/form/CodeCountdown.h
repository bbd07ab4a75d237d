// The minute that a code button waits after a code was sent, counted down on the button itself. Each button has its
// own. UI thread.
#pragma once

#include "base/UiTimer.h"
#include "uikit/controls/Control.h"

class CodeCountdown {
public:
    static constexpr int kPauseSeconds = 60;

    explicit CodeCountdown(ui::CControlUI* button) : m_button(button) {}

    // Disabled, "60s" and down to "重新获取".
    void Start(int seconds = kPauseSeconds);
    // Ready again with `caption`, and no countdown.
    void Reset(std::string_view caption = "获取验证码");
    bool IsCounting() const { return m_tick.IsPending(); }
    void OnEnd(std::function<void()> handler) { m_onEnd = std::move(handler); }

private:
    void Show(int secondsLeft);

    ui::CControlUI* const m_button;
    std::function<void()> m_onEnd;
    base::UiTimer m_tick;
};
