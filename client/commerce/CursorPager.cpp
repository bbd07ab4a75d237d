#include "commerce/CursorPager.h"

#include "base/Time.h"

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
        // Without a cursor the next request would bring the first page again.
        m_more = hasNext && nextCursor > 0;
        if (m_more)
            m_cursor = nextCursor;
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
