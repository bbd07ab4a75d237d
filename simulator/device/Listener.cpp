#include "device/Listener.h"

#include "base/Log.h"
#include "stream/net/Link.h"

namespace sim {

Listener::Listener(std::function<void(net::Socket)> onAccepted) : m_onAccepted(std::move(onAccepted)) {
    Bind();
    Set(State::Up);
}

void Listener::Bind() {
    m_socket = net::Socket::OpenTcp(AF_INET);
    // The port's earlier connections may still be winding down.
    m_socket.SetOption(SOL_SOCKET, SO_REUSEADDR, m_port != 0);

    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(m_port)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    int size = sizeof address;
    if (bind(m_socket.get(), generic, size) == 0 && getsockname(m_socket.get(), generic, &size) == 0)
        m_port = ntohs(address.sin_port);
    else
        TS_LOG_ERROR("cannot bind port %d: %d", m_port, WSAGetLastError());
}

void Listener::Set(State state) {
    if (state == m_state)
        return;
    // Only closing ends listening, or empties the queue.
    StopAccepting();
    m_queued.clear();
    if (m_state != State::Down) {
        m_socket = {};
        Bind();
    }
    m_state = state;
    if (state == State::Up) {
        listen(m_socket.get(), SOMAXCONN);
        m_activity = m_socket.Watch(FD_ACCEPT);
        RegisterWaitForSingleObject(&m_wait, m_activity.get(), OnActivity, this, INFINITE, WT_EXECUTEINWAITTHREAD);
        // Under load Wine now and then leaves a connection in the queue with no event for it, long after the caller's
        // connect has returned. A look now and then takes it well within a caller's patience. (A wait's own time limit
        // is no help: in Wine the wait hears nothing more once its limit has passed.)
        constexpr DWORD kLookPeriodMs = 1000;
        CreateTimerQueueTimer(&m_look, nullptr, OnActivity, this, kLookPeriodMs, kLookPeriodMs,
                              WT_EXECUTEINTIMERTHREAD);
    } else if (state == State::Silent) {
        listen(m_socket.get(), SOMAXCONN);
    } else if (state == State::Full) {
        listen(m_socket.get(), 0);
        FillQueue();
    }
}

// The system takes a connection or two beyond the backlog, so the queue is filled until one finds no room.
void Listener::FillQueue() {
    constexpr int kMostQueued = 8;
    constexpr auto kRoomLimit = std::chrono::milliseconds(300);
    while (std::ssize(m_queued) < kMostQueued) {
        net::Socket queued = net::Connect("127.0.0.1", m_port, kRoomLimit, {});
        if (!queued)
            return;
        m_queued.push_back(std::move(queued));
    }
    TS_LOG_ERROR("the queue of port %d does not fill up", m_port);
}

void Listener::StopAccepting() {
    if (m_look)
        DeleteTimerQueueTimer(nullptr, std::exchange(m_look, nullptr), INVALID_HANDLE_VALUE);
    if (m_wait)
        UnregisterWaitEx(std::exchange(m_wait, nullptr), INVALID_HANDLE_VALUE);
}

void CALLBACK Listener::OnActivity(void* self, BOOLEAN /*timedOut*/) {
    Listener& listener = *static_cast<Listener*>(self);
    const std::scoped_lock accepting(listener.m_accepting);
    listener.m_socket.TakeEvents(listener.m_activity.get());
    while (net::Socket accepted{accept(listener.m_socket.get(), nullptr, nullptr)})
        listener.m_onAccepted(std::move(accepted));
}

} // namespace sim
