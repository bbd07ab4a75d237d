// What a lost connection leads to, given how often the window has already retried. Pure.
#pragma once

#include <chrono>

namespace playkit {

namespace disconnect {
inline constexpr int kTakenOver = 0x30005;
inline constexpr int kIdle = 0x30006;
inline constexpr int kPadDisabled = 0x30008;
inline constexpr int kSessionExpired = 0x3000D;
} // namespace disconnect

inline constexpr int kMaxInfoRefreshes = 3;

struct RetryState {
    // Both since the device last granted control.
    int reconnects = 0;
    int infoRefreshes = 0;
    // The host has answered a request for a platform session.
    bool paasReady = false;
};

struct Loss {
    int code = 0;
    bool paasPad = false;
    bool hasOtherTransport = false;
};

enum class Recovery {
    RefreshSession,
    Reconnect,
    OtherTransport,
    RefreshPadInfo, // the device may have moved to another address
    OfferReconnect,
    LogInAgain,
    GiveUp,
};

Recovery ChooseRecovery(const Loss& loss, const RetryState& retries);

// `attempt` counts from 1.
std::chrono::milliseconds ReconnectDelay(int attempt);

} // namespace playkit
