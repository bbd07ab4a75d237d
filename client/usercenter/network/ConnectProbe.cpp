#include "usercenter/network/ConnectProbe.h"

#include "base/Log.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <chrono>

namespace probe {
namespace {

constexpr auto kWait = std::chrono::seconds(3);
// How often a wait looks at the stop.
constexpr long kSliceMicroseconds = 50'000;

class Winsock {
public:
    Winsock() : m_started(WSAStartup(MAKEWORD(2, 2), &m_data) == 0) {}
    ~Winsock() {
        if (m_started)
            WSACleanup();
    }
    bool Started() const { return m_started; }

private:
    WSADATA m_data{};
    bool m_started;
};

class Socket {
public:
    explicit Socket(SOCKET socket) : m_socket(socket) {}
    ~Socket() {
        if (m_socket != INVALID_SOCKET) {
            shutdown(m_socket, SD_BOTH);
            closesocket(m_socket);
        }
    }
    SOCKET Get() const { return m_socket; }

private:
    SOCKET m_socket;
};

int Wait(SOCKET socket, const std::stop_token& stop) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (stop.stop_requested())
            return kStopped;
        fd_set writable;
        fd_set failed;
        FD_ZERO(&writable);
        FD_ZERO(&failed);
        FD_SET(socket, &writable);
        FD_SET(socket, &failed);
        timeval slice{0, kSliceMicroseconds};
        const int ready = select(0, nullptr, &writable, &failed, &slice);
        if (ready == SOCKET_ERROR)
            return kWaitFailed;
        if (ready == 0)
            continue;
        if (FD_ISSET(socket, &failed))
            return kRefused;
        if (!FD_ISSET(socket, &writable))
            return kNeither;
        int error = 0;
        int size = sizeof error;
        if (getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) == SOCKET_ERROR)
            return kWaitFailed;
        return error == 0 ? 0 : kRefused;
    }
    return kTimedOut;
}

} // namespace

int Connect(const std::string& host, uint16_t port, const std::stop_token& stop) {
    if (host.find_first_not_of(' ') == std::string::npos || port == 0)
        return kNoTarget;
    const Winsock winsock;
    if (!winsock.Started())
        return kNoSocket;
    addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM, .ai_protocol = IPPROTO_TCP};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
        return kNoSocket;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    const Socket socket(::socket(found->ai_family, found->ai_socktype, found->ai_protocol));
    if (socket.Get() == INVALID_SOCKET)
        return kNoSocket;
    u_long nonBlocking = 1;
    ioctlsocket(socket.Get(), FIONBIO, &nonBlocking);
    if (connect(socket.Get(), found->ai_addr, static_cast<int>(found->ai_addrlen)) == 0)
        return 0;
    if (WSAGetLastError() != WSAEWOULDBLOCK)
        return kNoSocket;
    const int result = Wait(socket.Get(), stop);
    TS_LOG_INFO("connect test %s:%u: %d", host.c_str(), static_cast<unsigned>(port), result);
    return result;
}

} // namespace probe
