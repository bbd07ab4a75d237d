#include "driver/StallWatch.h"

#include "base/Threads.h"

namespace driver {

StallWatch::StallWatch(HWND window) {
    m_asking = base::StartThread("stall watch", [this, window](const std::stop_token& stop) {
        // Longer than any stall worth measuring, and short enough for a window that has gone.
        constexpr UINT kAnswerLimitMs = 10'000;
        do {
            DWORD_PTR answer = 0;
            if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerLimitMs, &answer))
                return;
            const auto now = Clock::now();
            auto gaps = m_gaps.Lock();
            gaps->longest =
                std::max(gaps->longest, std::chrono::duration<double, std::milli>(now - gaps->last).count());
            gaps->last = now;
        } while (base::SleepFor(stop, kPace));
    });
}

} // namespace driver
