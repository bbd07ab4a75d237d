#include "recorder/FramePacer.h"

namespace playkit {

void FramePacer::Push(SharedPicture picture) {
    m_waiting.push_back(std::move(picture));
    if (m_waiting.size() > kMaxWaiting)
        m_waiting.pop_front();
}

SharedPicture FramePacer::Next(std::int64_t positionMs) {
    if (m_framesLeft == 0)
        return nullptr;
    SharedPicture picture = Pace(positionMs);
    if (picture && m_framesLeft)
        --*m_framesLeft;
    return picture;
}

SharedPicture FramePacer::Pace(std::int64_t positionMs) {
    if (m_waiting.empty())
        return nullptr;
    if (m_waiting.front()->timeMs > positionMs) {
        if (m_last)
            return m_last;
    } else {
        // Those after the oldest that are no later than the position are dropped; the oldest waits for a newer one.
        while (m_waiting.size() > 1 && m_waiting[1]->timeMs <= positionMs)
            m_waiting.erase(m_waiting.begin() + 1);
        if (m_waiting.size() == 1)
            return nullptr;
    }
    m_last = std::move(m_waiting.front());
    m_waiting.pop_front();
    return m_last;
}

} // namespace playkit
