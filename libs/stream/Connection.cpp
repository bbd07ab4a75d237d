#include "stream/Connection.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "stream/wire/Codes.h"

namespace stream {
namespace {

// A device pings every second, also while it sends no video.
constexpr std::chrono::seconds kSilenceLimit{5};

} // namespace

Connection::Ending Connection::Run(const wire::Hello& hello, const std::stop_token& stop) {
    const std::stop_callback closeOnStop(stop, [this] { m_link.Close(); });
    const base::ScopeExit goOffline([this] { m_shared.uplink.Lock()->Detach(); });

    m_link.Send(wire::Encode(hello));
    auto deadline = net::Clock::now() + kSilenceLimit;
    while (!m_endCode && !stop.stop_requested()) {
        if (const auto message = m_messages.Next()) {
            Dispatch(*message);
            continue;
        }
        if (m_messages.Failed())
            return {wire::code::kMalformed};

        if (m_welcomed)
            deadline = net::Clock::now() + kSilenceLimit;
        const auto bytes = m_link.Receive(deadline);
        if (bytes.empty())
            return EndingOfLink();
        m_messages.Append(bytes);
    }
    return {m_endCode.value_or(wire::code::kNone)};
}

Connection::Ending Connection::EndingOfLink() const {
    const net::Link::Status status = m_link.GetStatus();
    if (status == net::Link::Status::Overflown)
        return {wire::code::kPeerNotReading};
    if (status == net::Link::Status::Open)
        return {m_welcomed ? wire::code::kPeerSilent : wire::code::kHandshakeTimeout};
    return {m_welcomed ? wire::code::kConnectionLost : wire::code::kHandshakeEmpty, m_welcomed};
}

void Connection::Dispatch(const wire::DeviceMessage& message) {
    // A welcome comes first and only then; a goodbye may come at any time.
    const bool inTurn = std::holds_alternative<wire::Welcome>(message) != m_welcomed;
    if (inTurn || std::holds_alternative<wire::Goodbye>(message))
        std::visit([this](const auto& body) { On(body); }, message);
    else
        m_endCode = wire::code::kMalformed;
}

void Connection::On(const wire::Welcome& welcome) {
    m_welcomed = true;
    m_shared.controlMode = welcome.controlMode;
    m_shared.uplink.Lock()->Attach(m_link);
    m_listener.onConnected();
}

void Connection::On(const wire::Goodbye& goodbye) {
    m_endCode = goodbye.code;
}

void Connection::On(const wire::VideoFrame& frame) {
    const auto result = m_video.Decode(frame, [this](const YuvPicture& picture) {
        auto slot = m_shared.display.Lock();
        TellRotation(*slot);
        if (slot->display)
            slot->display->render(picture);
    });
    if (result == VideoDecoder::Result::Unsupported) {
        m_endCode = wire::code::kUnsupportedPicture;
    } else if (result == VideoDecoder::Result::NeedsKeyFrame) {
        TS_LOG_WARNING("a frame of %zu bytes cannot be decoded; asking for a key frame", frame.data.size());
        m_link.Send(wire::Encode(wire::KeyFrameRequest{}));
    }
}

void Connection::On(const wire::Ping& ping) {
    m_link.Send(wire::Encode(wire::Pong{ping.token}));
}

void Connection::On(const wire::Delay& delay) {
    m_shared.uplink.Lock()->ChangeQuality([&](QualityControl& quality) {
        quality.NoteDelay(delay.milliseconds);
        return true;
    });
    m_listener.onPlayInfo(base::WriteJson(base::JsonObject({{"delayTime", delay.milliseconds}})));
}

void Connection::On(const wire::Rotation& rotation) {
    m_rotation = rotation.quarterTurns;
}

void Connection::On(const wire::ControlMode& control) {
    m_shared.controlMode = control.mode;
    m_listener.onControlAuthChangeNotify(control.mode);
}

// Waits for the first turned picture, or the display would turn the one before it.
void Connection::TellRotation(DisplaySlot& slot) const {
    if (!slot.display || slot.toldRotation == m_rotation)
        return;
    slot.toldRotation = m_rotation;
    slot.display->onScreenRotation(m_rotation);
}

} // namespace stream
