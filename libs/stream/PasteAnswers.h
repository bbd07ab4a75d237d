// Which paste a device's answer is for. A device answers the texts pasted to it one by one and in order, but the
// answer carries nothing that names its paste, so a connection keeps the times of its pastes that still wait and
// gives each answer the oldest. A paste that is not answered within the wait is taken as lost, so that one answer
// that never comes does not shift every later one onto the paste before it. No locking.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>

namespace stream {

using PasteClock = std::chrono::steady_clock;
// When the paste that an answer is for was sent; the clock's epoch for an answer that is for no paste that waits.
using PasteTime = PasteClock::time_point;

class PasteAnswers {
public:
    // As long as a player waits for a device to answer a paste.
    static constexpr std::chrono::seconds kWait{15};
    static constexpr std::size_t kMostWaiting = 64;

    void Sent(PasteTime at) {
        Forget(at);
        if (m_waiting.size() == kMostWaiting)
            m_waiting.pop_front();
        m_waiting.push_back(at);
    }

    // The paste that an answer received at `now` is for.
    PasteTime Answered(PasteTime now) {
        Forget(now);
        if (m_waiting.empty())
            return {};
        const PasteTime sent = m_waiting.front();
        m_waiting.pop_front();
        return sent;
    }

    // A new connection: what was sent on the old one is answered there or never.
    void Clear() { m_waiting.clear(); }

private:
    void Forget(PasteTime now) {
        while (!m_waiting.empty() && now - m_waiting.front() > kWait)
            m_waiting.pop_front();
    }

    std::deque<PasteTime> m_waiting;
};

} // namespace stream
