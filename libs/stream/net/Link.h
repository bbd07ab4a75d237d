// A TCP connection on which sending never waits. One thread receives; any thread may send or close.
#pragma once

#include "base/Guarded.h"
#include "stream/net/Socket.h"

#include <atomic>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace net {

using Clock = std::chrono::steady_clock;

// A socket connected to a host name or numeric address; invalid when that fails, takes too long or is stopped.
Socket Connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds limit,
               const std::stop_token& stop);

class Link {
public:
    enum class Status {
        Open,
        Closed,   // by either side
        Overflown // the peer left too much unread
    };

    static constexpr std::size_t kMaxBacklog = 32 * 1024 * 1024;

    explicit Link(Socket socket);

    // Queues what the socket does not take at once; `Receive` sends that on. False once nothing can be sent any more.
    bool Send(std::span<const std::uint8_t> bytes);
    // The number of queued bytes.
    std::size_t Backlog() const;

    // The next bytes, valid until the next call. None when the deadline has passed or the link is no longer open.
    std::span<const std::uint8_t> Receive(Clock::time_point deadline);

    // Ends a waiting `Receive`. The peer learns of it when the link is destroyed.
    void Close() { End(Status::Closed); }
    Status GetStatus() const { return m_status; }

private:
    struct Outbox {
        std::vector<std::uint8_t> bytes;
        std::size_t sent = 0;
        // The link stays open for reading, since the peer's last words may still be waiting.
        bool broken = false;
    };

    void End(Status status);
    void Flush(Outbox& outbox);

    Socket m_socket;
    base::UniqueHandle m_activity;
    std::atomic<Status> m_status = Status::Open;
    base::Guarded<Outbox> m_outbox;
    std::vector<std::uint8_t> m_received;
    // The receiving thread's own: false once a read found the socket empty, until the event is set again.
    bool m_mayRead = true;
};

} // namespace net
