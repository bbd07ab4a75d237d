// Which page of a list to ask the service for next, for lists that it hands out by a cursor: one request at a time,
// a further page when the list is wheeled at its end at most once a second, and a reload that drops the replies of
// earlier requests. Plain state, no Win32. UI thread.
#pragma once

#include "commerce/PageRequests.h"

// The cursor of the page after the one asked for by `sent` (0 for the first), or nothing when the reply ends the
// list: a further request without a cursor, or with the one just sent, would bring a page that the list already has.
std::optional<int64_t> CursorAfter(int64_t sent, bool hasNext, int64_t nextCursor);

class CursorPager {
public:
    using Clock = PageRequests::Clock;

    // One request: the cursor to send, and the ticket that its reply hands back.
    struct Ask {
        int64_t cursor = 0;
        uint64_t ticket = 0;
    };

    // `now` gives milliseconds since 1970; the first cursor is the time of the first request.
    explicit CursorPager(Clock now = {});

    // Nothing while a request is on its way or when the service has no more.
    std::optional<Ask> Next();
    // False for the reply of a request that a reload has dropped. A failure keeps the cursor, so the same page is
    // asked for again; a success without a cursor that moves on is the last page.
    bool Take(uint64_t ticket, bool ok, bool hasNext = false, int64_t nextCursor = 0);
    // The list was wheeled while at its end: whether to ask for the next page now.
    bool OnWheelAtEnd();
    // Back to the first page. The request on its way is forgotten.
    void Reload();

    bool Busy() const { return m_requests.Busy(); }
    bool HasMore() const { return m_more; }

private:
    PageRequests m_requests;
    bool m_more = true;
    int64_t m_cursor = 0;
};
