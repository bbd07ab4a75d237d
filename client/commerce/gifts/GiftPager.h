// Which page of one gift list to ask the service for next: pages count from 1 up to the last that the service named,
// one request at a time, a further page when the list is wheeled at its end at most once a second, and a reload that
// drops the replies of earlier requests. Plain state, no Win32. UI thread.
#pragma once

#include "commerce/PageRequests.h"

class GiftPager {
public:
    using Clock = PageRequests::Clock;

    struct Ask {
        int pageNum = 1;
        // What the reply hands back to Take.
        uint64_t ticket = 0;
    };

    // `now` gives milliseconds since 1970.
    explicit GiftPager(Clock now);

    // Nothing while a request is on its way or after the last page.
    std::optional<Ask> Next();
    // False for the reply of a request that a reload has dropped. A failure asks for the same page again.
    bool Take(uint64_t ticket, bool ok, int lastPage = 1);
    // The list was wheeled while at its end: whether to ask for the next page now.
    bool OnWheelAtEnd();
    // Back to the first page; the request on its way is forgotten.
    void Reload();

    bool Busy() const { return m_requests.Busy(); }
    bool HasMore() const { return m_next <= m_last; }

private:
    PageRequests m_requests;
    int m_next = 1;
    int m_last = 1;
};
