#include "stream/KXDataSource.h"

#include "stream/Session.h"

using stream::QualityControl;

namespace {

int Send(stream::Session& session, const wire::PlayerMessage& message) {
    return session.shared.uplink.Lock()->Send(message);
}

int ChangeQuality(stream::Session& session, const auto& change) {
    return session.shared.uplink.Lock()->ChangeQuality(change) ? stream::kOk : stream::kInvalidArgument;
}

wire::Bytes Copy(std::span<const std::uint8_t> data) {
    return {data.begin(), data.end()};
}

} // namespace

KXDataSource::KXDataSource(unsigned playerId, KXDataSourceListener& listener)
    : m_session(std::make_unique<stream::Session>(playerId, listener)) {}

// Stops first, since a callback that is still running may use a sender.
KXDataSource::~KXDataSource() {
    stop();
}

void KXDataSource::setBusinessType(int type) {
    session().settings.Lock()->hello.businessType = type;
}

int KXDataSource::setPlayParams(const PlayParams& params) {
    session().settings.Lock()->hello.transport = params.transport;
    return ChangeQuality(session(), [&](QualityControl& quality) { return quality.SetFallback(params.video); });
}

int KXDataSource::setLoginParams(std::string_view ip, std::uint16_t port, std::int64_t userId,
                                 std::string_view sessionId, std::string_view padCode) {
    auto settings = session().settings.Lock();
    settings->ip = ip;
    settings->port = port;
    settings->hello.userId = userId;
    settings->hello.session = sessionId;
    settings->hello.padCode = padCode;
    return ip.empty() || port == 0 || padCode.empty() ? stream::kInvalidArgument : stream::kOk;
}

void KXDataSource::setReconnectable(bool reconnectable) {
    session().settings.Lock()->reconnectable = reconnectable;
}

void KXDataSource::setBufferSize(int bytes) {
    session().settings.Lock()->receiveBufferSize = bytes;
}

int KXDataSource::setVideoLevels(std::span<const VideoLevel> levels) {
    return ChangeQuality(session(), [&](QualityControl& quality) { return quality.SetLevels(levels); });
}

int KXDataSource::setVideoLevel(int level) {
    return ChangeQuality(session(), [&](QualityControl& quality) { return quality.SetLevel(level); });
}

void KXDataSource::setAutoControlVideoQuality(bool automatic) {
    ChangeQuality(session(), [&](QualityControl& quality) {
        quality.SetAutomatic(automatic);
        return true;
    });
}

int KXDataSource::setKeyboardParams(int mode, int flags) {
    return session().shared.uplink.Lock()->SetKeyboardParams({mode, flags});
}

int KXDataSource::screenCast(int value) {
    return session().shared.uplink.Lock()->SetScreenCast(value);
}

int KXDataSource::getVideoLevel() const {
    return session().shared.uplink.Lock()->Quality().Level();
}

bool KXDataSource::isOnline() const {
    return session().shared.uplink.Lock()->IsOnline();
}

int KXDataSource::currentControlMode() const {
    return session().shared.controlMode;
}

int KXDataSource::sendTouchEvent(wire::TouchAction action, std::span<const wire::TouchPoint> points) {
    const wire::Touch touch{action, {points.begin(), points.end()}};
    return wire::InRange(touch) ? Send(session(), touch) : stream::kInvalidArgument;
}

int KXDataSource::sendKeyEvent(int action, int code) {
    return Send(session(), wire::Key{action, code});
}

int KXDataSource::sendInputString(std::string_view text) {
    return Send(session(), wire::TypedText{std::string(text)});
}

int KXDataSource::copyToRemote(std::string_view text) {
    return session().shared.uplink.Lock()->Paste(std::string(text));
}

int KXDataSource::sendInputLocation(const std::array<float, 8>& values, std::string_view text) {
    return Send(session(), wire::Location{values, std::string(text)});
}

int KXDataSource::sendInputAccelerometer(float x, float y, float z) {
    return Send(session(), wire::Accelerometer{x, y, z});
}

int KXDataSource::sendAudio(int kind, std::span<const std::uint8_t> data) {
    return Send(session(), wire::MicrophoneFrame{kind, Copy(data)});
}

int KXDataSource::sendVideo(int kind, std::span<const std::uint8_t> data) {
    return Send(session(), wire::CameraFrame{kind, Copy(data)});
}

int KXDataSource::sendPicture(std::span<const std::uint8_t> data) {
    return Send(session(), wire::Picture{Copy(data)});
}

int KXDataSource::sendKeyboardSwitch(int type) {
    return Send(session(), wire::KeyboardSwitch{type});
}

int KXDataSource::sendInputEmpty(std::string_view text) {
    return Send(session(), wire::EmptyInput{std::string(text)});
}

int KXDataSource::sendSdkInformation(std::string_view json) {
    return Send(session(), wire::SdkInformation{std::string(json)});
}

int KXDataSource::sendControlGrant(bool granted) {
    return Send(session(), wire::ControlGrant{granted});
}

void KXDataSource::stop() {
    session().Stop();
}

void KXDataSourceWebrtc::setWebRTCP2PInfo(std::string_view udpIp, std::uint16_t udpPort) {
    auto settings = session().settings.Lock();
    settings->hello.mediaIp = udpIp;
    settings->hello.mediaPort = udpPort;
}
