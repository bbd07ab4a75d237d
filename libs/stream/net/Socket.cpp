#include "stream/net/Socket.h"

namespace net {

Socket::~Socket() {
    if (*this)
        closesocket(m_socket);
}

bool StartSockets() {
    // Never cleaned up: a library may not do so while it is unloaded, and the process's end does it anyway.
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

Socket Socket::OpenTcp(int addressFamily) {
    if (!StartSockets())
        return {};
    return Socket(WSASocketW(addressFamily, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                             WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT));
}

base::UniqueHandle Socket::Watch(long conditions) const {
    base::UniqueHandle event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    WSAEventSelect(m_socket, event.get(), conditions);
    return event;
}

WSANETWORKEVENTS Socket::TakeEvents(HANDLE event) const {
    WSANETWORKEVENTS events{};
    WSAEnumNetworkEvents(m_socket, event, &events);
    return events;
}

void Socket::SetOption(int level, int name, int value) const {
    setsockopt(m_socket, level, name, reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace net
