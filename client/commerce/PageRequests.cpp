#include "commerce/PageRequests.h"

std::optional<uint64_t> PageRequests::Start() {
    if (m_busy)
        return std::nullopt;
    m_busy = true;
    return ++m_ticket;
}

bool PageRequests::Finish(uint64_t ticket) {
    if (!m_busy || ticket != m_ticket)
        return false;
    m_busy = false;
    return true;
}

bool PageRequests::Wheeled() {
    if (m_busy)
        return false;
    const int64_t now = m_now();
    // A clock that went back counts as too early.
    if (m_lastWheelMs && (now < *m_lastWheelMs || now - *m_lastWheelMs < kWheelPause.count()))
        return false;
    m_lastWheelMs = now;
    return true;
}

void PageRequests::Reset() {
    m_busy = false;
    ++m_ticket;
    m_lastWheelMs.reset();
}
