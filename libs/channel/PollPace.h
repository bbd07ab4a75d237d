// How long a polling thread sleeps: briefly while records flow, and longer once the channel has gone quiet. Waking
// every millisecond for nothing costs a viewer half as much again as its video does. For one thread.
#pragma once

#include <chrono>

#include <windows.h>

namespace channel {

class PollPace {
public:
    explicit PollPace(DWORD busyMs) : m_busyMs(busyMs) {}

    void NoteTraffic() { m_quietFrom = Clock::now() + kAfterglow; }
    void Sleep() const { ::Sleep(Clock::now() < m_quietFrom ? m_busyMs : kQuietMs); }

private:
    using Clock = std::chrono::steady_clock;

    // Longer than the gap between two frames of a camera or a microphone.
    static constexpr std::chrono::milliseconds kAfterglow{250};
    static constexpr DWORD kQuietMs = 25;

    DWORD m_busyMs;
    Clock::time_point m_quietFrom;
};

} // namespace channel
