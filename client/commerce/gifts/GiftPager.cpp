#include "commerce/gifts/GiftPager.h"

GiftPager::GiftPager(Clock now) : m_now(std::move(now)) {}

std::optional<GiftPager::Ask> GiftPager::Next() {
    if (m_busy || !HasMore())
        return std::nullopt;
    m_busy = true;
    return Ask{m_next, ++m_ticket};
}

bool GiftPager::Take(uint64_t ticket, bool ok, int lastPage) {
    if (!m_busy || ticket != m_ticket)
        return false;
    m_busy = false;
    if (ok) {
        ++m_next;
        m_last = lastPage;
    }
    return true;
}

bool GiftPager::OnWheelAtEnd() {
    if (m_busy || !HasMore())
        return false;
    const int64_t now = m_now();
    // A clock that went back counts as too early.
    if (m_lastWheelMs && (now < *m_lastWheelMs || now - *m_lastWheelMs < kWheelPauseMs))
        return false;
    m_lastWheelMs = now;
    return true;
}

void GiftPager::Reload() {
    m_next = m_last = 1;
    m_busy = false;
    ++m_ticket;
    m_lastWheelMs.reset();
}
