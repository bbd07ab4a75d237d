// Asks a window a steady stream of questions from a thread of its own, and keeps the longest time between two of its
// answers: what a user feels as a frozen window. Any thread.
#pragma once

#include "base/Guarded.h"

#include <windows.h>

#include <chrono>
#include <thread>

namespace driver {

class StallWatch {
public:
    static constexpr std::chrono::milliseconds kPace{5};

    // The window may belong to another thread or process, but not to the caller's thread.
    explicit StallWatch(HWND window);

    // Milliseconds, from the start until the last answer.
    double LongestGapMs() const { return m_gaps.Lock()->longest; }

private:
    using Clock = std::chrono::steady_clock;

    struct Gaps {
        Clock::time_point last;
        double longest = 0;
    };

    base::Guarded<Gaps> m_gaps{{.last = Clock::now()}};
    std::jthread m_asking;
};

} // namespace driver
