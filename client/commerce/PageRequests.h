// What every paged list of the shop shares: one request at a time, tickets by which a reload drops the replies of
// earlier requests, and at most one further page a second from wheeling at the list's end. The pagers hold one each
// and keep their own idea of a page. Plain state, no Win32. UI thread.
#pragma once

#include "base/RequestTicket.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class PageRequests {
public:
    using Clock = std::function<int64_t()>;

    // `now` gives milliseconds since 1970.
    explicit PageRequests(Clock now) : m_now(std::move(now)) {}

    int64_t Now() const { return m_now(); }
    bool Busy() const { return m_request.Busy(); }

    // The ticket of a new request, which its reply hands back; nothing while one is on its way.
    std::optional<uint64_t> Start();
    // False for the reply of a request that a reset has dropped; true ends the request on its way.
    bool Finish(uint64_t ticket) { return m_request.Finish(ticket); }
    // The list was wheeled while at its end: whether to ask for a further page now.
    bool Wheeled();
    // The request on its way is forgotten, and the wheel may ask at once.
    void Reset();

private:
    static constexpr std::chrono::milliseconds kWheelPause{1000};

    Clock m_now;
    base::RequestTicket m_request;
    std::optional<int64_t> m_lastWheelMs;
};
