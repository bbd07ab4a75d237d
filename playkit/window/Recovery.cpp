/*
 * Chooses the next step after a lost connection from its code and the retries already used. The
 * tests stand in order of preference and the first that holds decides; the function counts nothing
 * itself, so the caller must keep RetryState up to date.
 */
#include "window/Recovery.h"

#include <algorithm>
#include <array>
#include <string>

namespace playkit {
namespace {

constexpr int kMaxReconnects = 4;
constexpr std::array kStaleSessionCodes{disconnect::kSessionExpired, 0x3002A, 0x30026};
constexpr std::array kPassingCodes{0x30003, 0x30004};
constexpr std::array kMovedPadCodes{0x10003, 0x30014, 0xFFF2};
// Getting back in by another transport would take the device from its new user, or undo the idle time-out.
constexpr std::array kDismissalCodes{disconnect::kTakenOver, disconnect::kIdle};

bool IsAmong(const auto& codes, int code) {
    return std::ranges::find(codes, code) != codes.end();
}

bool PadMayHaveMoved(int code) {
    // The prefix is matched on the decimal digits, so 26, 261 and 2600 all count.
    return IsAmong(kMovedPadCodes, code) || std::to_string(code).starts_with("26");
}

} // namespace

Recovery ChooseRecovery(const Loss& loss, const RetryState& retries) {
    if (loss.paasPad && !retries.paasReady && IsAmong(kStaleSessionCodes, loss.code))
        return Recovery::RefreshSession;
    // With 3 reconnects used, 0x30003 gives one more; with 4 it falls through to the other
    // transport, if there is one.
    if (IsAmong(kPassingCodes, loss.code) && retries.reconnects < kMaxReconnects)
        return Recovery::Reconnect;
    if (loss.hasOtherTransport && !IsAmong(kDismissalCodes, loss.code))
        return Recovery::OtherTransport;
    if (PadMayHaveMoved(loss.code) && retries.infoRefreshes < kMaxInfoRefreshes)
        return Recovery::RefreshPadInfo;
    if (loss.code == disconnect::kIdle)
        return Recovery::OfferReconnect;
    return loss.code == disconnect::kSessionExpired ? Recovery::LogInAgain : Recovery::GiveUp;
}

std::chrono::milliseconds ReconnectDelay(int attempt) {
    // Attempts 1 to 4 wait 4000, 500, 500 and 500 ms, 5.5 seconds in all.
    return std::chrono::milliseconds(attempt == 1 ? 4000 : 500);
}

} // namespace playkit
