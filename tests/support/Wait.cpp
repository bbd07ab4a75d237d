/*
 * Polls a condition while dispatching the thread's messages, so windows of the waiting thread keep
 * working. Settled supplies a condition that carries its own state from poll to poll.
 */
#include "support/Wait.h"

#include <windows.h>

namespace test {

void PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    constexpr DWORD kPollMs = 5;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        PumpMessages();
        // Tested before the deadline, so even a limit of zero gets one check.
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // Wakes early when a message arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
}

std::function<bool()> Settled(std::function<size_t()> count, std::chrono::milliseconds quiet) {
    using Clock = std::chrono::steady_clock;
    const size_t first = count();
    return [count = std::move(count), quiet, last = first, changed = Clock::now()]() mutable {
        // A falling count restarts the quiet time as well.
        if (const size_t now = count(); now != last) {
            last = now;
            changed = Clock::now();
        }
        return Clock::now() - changed >= quiet;
    };
}

} // namespace test
