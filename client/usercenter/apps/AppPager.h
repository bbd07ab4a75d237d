// The pages of one kind of market app that a search has shown, and the request in flight for the next. A search shows
// at most two pages. Only the reply to the request in flight counts. Plain values; UI thread.
#pragma once

#include "base/RequestTicket.h"

#include <cstdint>
#include <optional>

class AppPager {
public:
    static constexpr int kMostPages = 2;

    // A new search: page 1, asked now. The ticket that its reply must carry.
    uint64_t Start();
    // The next page's ticket, when the last reply was full and fewer than two pages are shown.
    std::optional<uint64_t> Next();
    // Whether the reply belongs to the request in flight; it then ends it. A full page allows the next.
    bool Accept(uint64_t ticket, int apps, int pageSize);
    // Any reply still under way no longer counts.
    void Drop() { m_request.Reset(); }
    // Another search, not asked yet: nothing shown, and no reply to an earlier one counts.
    void Reset();

    int Page() const { return m_page; }
    bool HasMore() const { return m_more; }
    bool IsAsking() const { return m_request.Busy(); }
    // Whether any page of the search has arrived.
    bool Shown() const { return m_shown; }

private:
    int m_page = 1;
    bool m_more = false;
    bool m_shown = false;
    base::RequestTicket m_request;
};
