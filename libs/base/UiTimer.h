// A one-shot timer that ends with its owner. UI thread only.
#pragma once

#include "base/MessageWindow.h"

namespace base {

class UiTimer {
public:
    // Replaces a pending task. The task may start the timer again, or destroy it.
    void Start(std::chrono::milliseconds delay, std::function<void()> task) {
        Stop();
        m_pending = true;
        CMessageWindow::instance().PostDelayTask(m_lifetime, delay, this, [this, task = std::move(task)] {
            m_pending = false;
            task();
        });
    }

    void Stop() {
        if (std::exchange(m_pending, false))
            CMessageWindow::instance().CancelDelayTask(this);
    }

    bool IsPending() const { return m_pending; }

private:
    Lifetime m_lifetime;
    bool m_pending = false;
};

} // namespace base
