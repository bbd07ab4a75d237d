/*
 * Keeps the player's settings whether or not there is a link, and passes messages on while there
 * is one. A setting made offline is stored and reported as a success, and `Attach` replays it;
 * other messages then fail with `kOffline`. Every message goes through `Send`.
 */
#include "stream/Uplink.h"

#include "stream/KXDataSource.h"
#include "stream/wire/Codec.h"

namespace stream {
namespace {

// Beyond this backlog a message that its successor supersedes is not worth the wait.
constexpr std::size_t kCongestedBacklog = 256 * 1024;

bool CanBeSpared(const wire::PlayerMessage& message) {
    if (const auto* touch = std::get_if<wire::Touch>(&message))
        return touch->action == wire::TouchAction::Move;
    return std::holds_alternative<wire::Accelerometer>(message) || std::holds_alternative<wire::CameraFrame>(message) ||
           std::holds_alternative<wire::MicrophoneFrame>(message);
}

} // namespace

void Uplink::Attach(net::Link& link) {
    m_link = &link;
    // The new connection has had no request yet, so forgetting the last one makes `RequestVideo`
    // send even an unchanged one.
    m_requested.reset();
    m_pastes.Clear();
    if (m_paused)
        Send(wire::ScreenCast{0});
    RequestVideo();
    if (m_keyboard)
        Send(*m_keyboard);
}

int Uplink::Send(const wire::PlayerMessage& message) {
    if (!m_link)
        return kOffline;
    // With 300 KiB queued, a touch move is dropped here before the cost of encoding it, while a
    // touch down still goes out.
    if (CanBeSpared(message) && m_link->Backlog() > kCongestedBacklog)
        return kCongested;
    const wire::Bytes packet = wire::Encode(message);
    if (packet.size() > wire::kHeaderSize + wire::kMaxPayload)
        return kInvalidArgument;
    return m_link->Send(packet) ? kOk : kOffline;
}

int Uplink::Paste(std::string text) {
    const int result = Send(wire::PastedText{std::move(text)});
    // Only a paste that went out can be answered, so a failed one must not be recorded.
    if (result == kOk)
        m_pastes.Sent(PasteClock::now());
    return result;
}

int Uplink::SetKeyboardParams(wire::KeyboardParams params) {
    m_keyboard = params;
    return SendSetting(params);
}

int Uplink::SetScreenCast(int value) {
    m_paused = value == 0;
    return SendSetting(wire::ScreenCast{value});
}

int Uplink::SendSetting(const wire::PlayerMessage& message) {
    return IsOnline() ? Send(message) : kOk;
}

void Uplink::RequestVideo() {
    if (!IsOnline() || m_requested == m_quality.Request())
        return;
    m_requested = m_quality.Request();
    Send(*m_requested);
}

} // namespace stream
