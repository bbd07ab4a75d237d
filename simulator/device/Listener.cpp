#include "device/Listener.h"

#include "base/Log.h"

namespace sim {

Listener::Listener(std::function<void(net::Socket)> onAccepted) : m_onAccepted(std::move(onAccepted)) {
    Bind();
    SetUp(true);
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

void Listener::SetUp(bool up) {
    if (up == (m_wait != nullptr))
        return;
    if (up) {
        listen(m_socket.get(), SOMAXCONN);
        m_activity = m_socket.Watch(FD_ACCEPT);
        RegisterWaitForSingleObject(&m_wait, m_activity.get(), OnActivity, this, INFINITE, WT_EXECUTEINWAITTHREAD);
    } else {
        // Only closing ends listening.
        StopAccepting();
        m_socket = {};
        Bind();
    }
}

void Listener::StopAccepting() {
    if (m_wait)
        UnregisterWaitEx(std::exchange(m_wait, nullptr), INVALID_HANDLE_VALUE);
}

void CALLBACK Listener::OnActivity(void* self, BOOLEAN /*timedOut*/) {
    const Listener& listener = *static_cast<Listener*>(self);
    listener.m_socket.TakeEvents(listener.m_activity.get());
    while (net::Socket accepted{accept(listener.m_socket.get(), nullptr, nullptr)})
        listener.m_onAccepted(std::move(accepted));
}

} // namespace sim
