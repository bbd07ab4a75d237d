// An owned TCP socket, and an event that tells when there is something to do on it.
#pragma once

#include "base/Handles.h"

#include <winsock2.h>

#include <chrono>
#include <utility>

namespace net {

// Readies Winsock on first use; false when it is not to be had.
bool StartSockets();

class Socket {
public:
    Socket() = default;
    explicit Socket(SOCKET socket) : m_socket(socket) {}
    Socket(Socket&& other) noexcept : m_socket(std::exchange(other.m_socket, INVALID_SOCKET)) {}
    Socket& operator=(Socket other) noexcept {
        std::swap(m_socket, other.m_socket);
        return *this;
    }
    ~Socket();

    // Not inherited by child processes, which would keep the connection open. Invalid on failure.
    static Socket OpenTcp(int addressFamily);

    SOCKET get() const { return m_socket; }
    explicit operator bool() const { return m_socket != INVALID_SOCKET; }

    // Makes the socket non-blocking, and returns an auto-reset event that the given FD_ conditions set.
    base::UniqueHandle Watch(long conditions) const;
    // What happened since the last call. Resets the event.
    WSANETWORKEVENTS TakeEvents(HANDLE event) const;

    void SetOption(int level, int name, int value) const;

private:
    SOCKET m_socket = INVALID_SOCKET;
};

} // namespace net
