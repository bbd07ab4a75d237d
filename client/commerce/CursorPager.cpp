#include "commerce/CursorPager.h"

#include "base/Time.h"

std::optional<int64_t> CursorAfter(int64_t sent, bool hasNext, int64_t nextCursor) {
    if (!hasNext || nextCursor <= 0 || nextCursor == sent)
        return std::nullopt;
    return nextCursor;
}

CursorPager::CursorPager(Clock now) : m_requests(now ? std::move(now) : Clock(CommonUtil::GetTimeStampMs)) {}

std::optional<CursorPager::Ask> CursorPager::Next() {
    if (!m_more)
        return std::nullopt;
    const std::optional<uint64_t> ticket = m_requests.Start();
    if (!ticket)
        return std::nullopt;
    if (m_cursor == 0)
        m_cursor = m_requests.Now();
    return Ask{m_cursor, *ticket};
}

bool CursorPager::Take(uint64_t ticket, bool ok, bool hasNext, int64_t nextCursor) {
    if (!m_requests.Finish(ticket))
        return false;
    if (ok) {
        const std::optional<int64_t> next = CursorAfter(m_cursor, hasNext, nextCursor);
        m_more = next.has_value();
        m_cursor = next.value_or(m_cursor);
    }
    return true;
}

bool CursorPager::OnWheelAtEnd() {
    return m_more && m_requests.Wheeled();
}

void CursorPager::Reload() {
    m_requests.Reset();
    m_more = true;
    m_cursor = 0;
}
