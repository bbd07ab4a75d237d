#include "account/form/CodeCountdown.h"

#include "base/Text.h"

void CodeCountdown::Start(int seconds) {
    Show(seconds);
}

void CodeCountdown::Reset(std::string_view caption) {
    m_tick.Stop();
    m_button->SetText(caption);
    m_button->SetEnabled(true);
}

void CodeCountdown::Show(int secondsLeft) {
    if (secondsLeft > 0) {
        m_button->SetEnabled(false);
        m_button->SetText(base::Format("%ds", secondsLeft));
        m_tick.Start(std::chrono::seconds(1), [this, secondsLeft] { Show(secondsLeft - 1); });
        return;
    }
    Reset("重新获取");
    if (m_onEnd)
        m_onEnd();
}
