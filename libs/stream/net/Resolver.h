// Turns a host name or a numeric address into socket addresses without waiting long for a name server. Any thread.
#pragma once

#include "stream/net/Socket.h"

#include <ws2tcpip.h>

#include <chrono>
#include <stop_token>
#include <string>
#include <vector>

namespace net {

// In the order in which to try them; empty when the name is unknown, or the search takes too long or is stopped.
std::vector<SOCKADDR_INET> Resolve(const std::string& host, std::uint16_t port, std::chrono::milliseconds limit,
                                   const std::stop_token& stop);

} // namespace net
