#include "stream/net/Link.h"

#include "stream/net/Resolver.h"

namespace net {
namespace {

constexpr std::size_t kReceiveSize = 64 * 1024;

bool WouldBlock() {
    return WSAGetLastError() == WSAEWOULDBLOCK;
}

Socket ConnectTo(const SOCKADDR_INET& address, std::chrono::milliseconds limit, const std::stop_token& stop) {
    Socket socket = Socket::OpenTcp(address.si_family);
    if (!socket)
        return {};

    const base::UniqueHandle done = socket.Watch(FD_CONNECT);
    const int size = address.si_family == AF_INET6 ? sizeof address.Ipv6 : sizeof address.Ipv4;
    if (connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), size) == 0)
        return socket;
    if (!WouldBlock())
        return {};

    const std::stop_callback wake(stop, [&] { SetEvent(done.get()); });
    WaitForSingleObject(done.get(), static_cast<DWORD>(limit.count()));
    const WSANETWORKEVENTS events = socket.TakeEvents(done.get());
    if (!(events.lNetworkEvents & FD_CONNECT) || events.iErrorCode[FD_CONNECT_BIT] != 0)
        return {};
    return socket;
}

} // namespace

Socket Connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds limit,
               const std::stop_token& stop) {
    const Clock::time_point deadline = Clock::now() + limit;
    const std::vector<SOCKADDR_INET> addresses = Resolve(host, port, limit, stop);
    for (const SOCKADDR_INET& address : addresses) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || stop.stop_requested())
            break;
        // A silent address must leave time for the next one.
        if (Socket socket = ConnectTo(address, &address == &addresses.back() ? left : left / 2, stop))
            return socket;
    }
    return {};
}

Link::Link(Socket socket)
    : m_socket(std::move(socket)), m_activity(m_socket.Watch(FD_READ | FD_WRITE | FD_CLOSE)), m_received(kReceiveSize) {
    m_socket.SetOption(IPPROTO_TCP, TCP_NODELAY, TRUE);
}

bool Link::Send(std::span<const std::uint8_t> bytes) {
    auto outbox = m_outbox.Lock();
    if (outbox->bytes.size() - outbox->sent + bytes.size() > kMaxBacklog)
        End(Status::Overflown);
    if (m_status != Status::Open || outbox->broken)
        return false;
    outbox->bytes.insert(outbox->bytes.end(), bytes.begin(), bytes.end());
    Flush(*outbox);
    return !outbox->broken;
}

std::size_t Link::Backlog() const {
    const auto outbox = m_outbox.Lock();
    return outbox->bytes.size() - outbox->sent;
}

// Goes on until the socket refuses, because only a refusal makes it announce when it has room again.
void Link::Flush(Outbox& outbox) {
    while (outbox.sent < outbox.bytes.size() && !outbox.broken) {
        const int count = send(m_socket.get(), reinterpret_cast<const char*>(&outbox.bytes[outbox.sent]),
                               static_cast<int>(outbox.bytes.size() - outbox.sent), 0);
        if (count == SOCKET_ERROR) {
            outbox.broken = !WouldBlock();
            // Wine may take a send that meets a reset as the news of it and announce no close: the receiver is
            // woken here, so that its read finds the end.
            if (outbox.broken)
                SetEvent(m_activity.get());
            break;
        }
        outbox.sent += count;
    }
    if (outbox.sent >= outbox.bytes.size() / 2) {
        outbox.bytes.erase(outbox.bytes.begin(), outbox.bytes.begin() + static_cast<std::ptrdiff_t>(outbox.sent));
        outbox.sent = 0;
    }
}

// Under Wine each call on a socket is several round trips to the system, so the socket is read only when it may hold
// something: a read that left the buffer short emptied it, and the event announces whatever comes after it.
std::span<const std::uint8_t> Link::Receive(Clock::time_point deadline) {
    while (m_status == Status::Open) {
        const bool broken = [this] {
            auto outbox = m_outbox.Lock();
            Flush(*outbox);
            return outbox->broken;
        }();
        // A failed send may have been the only news of the end: no event follows it, so the socket is read until
        // it is empty, and then the link is over.
        if (m_mayRead || broken) {
            const int count = recv(m_socket.get(), reinterpret_cast<char*>(m_received.data()),
                                   static_cast<int>(m_received.size()), 0);
            if (count > 0) {
                m_mayRead = count == std::ssize(m_received);
                return std::span(m_received).first(count);
            }
            if (count == 0 || !WouldBlock() || broken) {
                Close();
                break;
            }
        }

        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        // The wait resets the event. What set it is not asked: the read tells as much, and under Wine the asking
        // costs three round trips to the system, more than the read itself.
        m_mayRead = WaitForSingleObject(m_activity.get(), static_cast<DWORD>(left.count())) == WAIT_OBJECT_0;
    }
    return {};
}

void Link::End(Status status) {
    if (Status open = Status::Open; m_status.compare_exchange_strong(open, status))
        SetEvent(m_activity.get());
}

} // namespace net
