#include "commerce/PageRequests.h"

std::optional<uint64_t> PageRequests::Start() {
    if (m_request.Busy())
        return std::nullopt;
    return m_request.Start();
}

bool PageRequests::Wheeled() {
    if (m_request.Busy())
        return false;
    const int64_t now = m_now();
    // A clock that went back counts as too early.
    if (m_lastWheelMs && (now < *m_lastWheelMs || now - *m_lastWheelMs < kWheelPause.count()))
        return false;
    m_lastWheelMs = now;
    return true;
}

void PageRequests::Reset() {
    m_request.Reset();
    m_lastWheelMs.reset();
}
