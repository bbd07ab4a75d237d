#include "commerce/CursorPager.h"

#include "base/Time.h"

CursorPager::CursorPager(Clock now) : m_now(now ? std::move(now) : Clock(CommonUtil::GetTimeStampMs)) {}

std::optional<CursorPager::Ask> CursorPager::Next() {
    if (m_busy || !m_more)
        return std::nullopt;
    m_busy = true;
    if (m_cursor == 0)
        m_cursor = m_now();
    return Ask{m_cursor, ++m_ticket};
}

bool CursorPager::Take(uint64_t ticket, bool ok, bool hasNext, int64_t nextCursor) {
    if (ticket != m_ticket || !m_busy)
        return false;
    m_busy = false;
    if (ok) {
        m_more = hasNext;
        m_cursor = nextCursor;
    }
    return true;
}

bool CursorPager::OnWheelAtEnd() {
    if (m_busy || !m_more)
        return false;
    const int64_t now = m_now();
    // A clock that went back counts as too early.
    if (m_lastWheelMs && (now < *m_lastWheelMs || now - *m_lastWheelMs < kWheelPause.count()))
        return false;
    m_lastWheelMs = now;
    return true;
}

void CursorPager::Reload() {
    m_busy = false;
    m_more = true;
    m_cursor = 0;
    ++m_ticket;
}
