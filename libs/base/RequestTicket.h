// The one request of a paged list that is on its way, known by the ticket that its reply hands back: a newer request
// or a reset makes the replies of every earlier one stale. Plain state; the thread that asks and takes the replies.
#pragma once

#include <cstdint>

namespace base {

class RequestTicket {
public:
    // A new request and the ticket that its reply must bring; the one on its way, if any, no longer counts.
    uint64_t Start();
    // Whether the reply belongs to the request on its way; it then ends it, so a second reply does not count.
    bool Finish(uint64_t ticket);
    // The request on its way is forgotten.
    void Reset() { m_busy = false; }

    bool Busy() const { return m_busy; }

private:
    bool m_busy = false;
    uint64_t m_ticket = 0;
};

} // namespace base
