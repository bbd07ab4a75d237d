// One TCP connect to a host, for the network checks: it waits at most 3 seconds, and a stop ends the wait at once.
// Blocking; for worker threads.
#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

namespace probe {

// The results besides 0, which is a connection.
inline constexpr int kNoSocket = 851;
inline constexpr int kTimedOut = 859;
inline constexpr int kWaitFailed = 860;
inline constexpr int kNeither = 861;
inline constexpr int kNoTarget = 862;
inline constexpr int kRefused = 863;
inline constexpr int kStopped = 864;

int Connect(const std::string& host, uint16_t port, const std::stop_token& stop = {});

} // namespace probe
