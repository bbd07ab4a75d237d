#include "player/StreamPlayer.h"

#include "base/Log.h"
#include "telemetry/MainReport.h"

namespace player {
namespace {

constexpr int kBusinessType = 1;
constexpr int kPreviewUserType = 4;
constexpr int kHalfSizeLevel = 2;
constexpr int kLocalInputMethod = 4;

const char* AttemptName(TransportType transport) {
    constexpr const char* kNames[] = {"ConnectOldTCP", "ConnectNewTCP", "ConnectWebRTC"};
    return kNames[static_cast<int>(transport) - 1];
}

std::string LengthOf(std::string_view text) {
    return base::Format("length %zu", text.size());
}

// The first field of a macro item.
enum MacroKind { kTouchItem, kKeyItem, kAccelerometerItem, kTextItem, kLocationItem };

// Commas and bars in the text stay as they are: a reader takes the length from the last field.
std::string TextItem(std::string_view text) {
    return base::Format("%d,%s,%d", kTextItem, std::string(text).c_str(), static_cast<int>(text.size()));
}

} // namespace

StreamPlayer::StreamPlayer(Identity identity, const MetricSteps& steps, std::unique_ptr<KXDataSourceListener> listener)
    : m_padCode(std::move(identity.padCode)),
      m_userType(identity.userType),
      m_transport(identity.transport),
      m_steps(steps),
      m_listener(std::move(listener)),
      m_dataSource(std::make_shared<KXDataSourceWebrtc>(getId(), *m_listener)) {
    m_dataSource->setBusinessType(kBusinessType);
    setDataSource(m_dataSource);
}

StreamPlayer::~StreamPlayer() {
    setDataSource(nullptr);
}

int StreamPlayer::SetConnectInfo(const std::string& ip, std::uint16_t port, const Login& login) {
    TS_LOG_INFO("SetConnectInfo:%s %d", ip.c_str(), port);
    m_controlIp = ip;
    if (ip.empty())
        TS_LOG_ERROR("error:controlIp is empty! padCode:%s\n", m_padCode.c_str());
    const int result = m_dataSource->setLoginParams(ip, port, login.userId, login.session, m_padCode);
    if (result != stream::kOk)
        ReportSetUpFailure(result, "connect info fail");
    return result;
}

void StreamPlayer::SetWebRTCP2PInfo(const std::string& udpIp, std::uint16_t udpPort) {
    TS_LOG_ERROR("SetWebRTCP2PInfo:%s %d", udpIp.c_str(), udpPort);
    m_dataSource->setWebRTCP2PInfo(udpIp, udpPort);
}

bool StreamPlayer::Connect(const DeviceEndpoints& endpoints, const Login& login, const std::stop_token& cancel,
                           const std::function<void()>& opened) {
    const char* attempt = AttemptName(m_transport);
    TS_LOG_DEBUG("%s", attempt);
    for (const Route& route : RoutesOf(m_transport, endpoints)) {
        if (cancel.stop_requested())
            return false;
        TS_LOG_ERROR("%s padcode:%s ip:%s port:%d", attempt, m_padCode.c_str(), route.ip.c_str(), route.port);
        SetConnectInfo(route.ip, static_cast<std::uint16_t>(route.port), login);
        if (m_transport == TransportType::WebRtc)
            SetWebRTCP2PInfo(route.udpIp, static_cast<std::uint16_t>(route.udpPort));
        const int result = start(cancel, opened);
        if (result == stream::kOk)
            return true;
        TS_LOG_ERROR("ERROR:%d\n", result);
    }
    return false;
}

void StreamPlayer::Record(const std::string& item) {
    if (const auto macro = m_macro.Lock(); *macro)
        (*macro)->Append(item);
}

int StreamPlayer::SendTouchEvent(wire::TouchAction action, std::span<const wire::TouchPoint> points,
                                 MacroPoint macroPoint) {
    wire::TouchPoint first = points.empty() ? kNoTouchPoint : points.front();
    Record(base::Format("%d,%d,%d,%d,%d,%d,%d", kTouchItem, static_cast<int>(action), static_cast<int>(points.size()),
                        first.x, first.y, macroPoint.x, macroPoint.y));
    if (!points.empty() && m_userType == kPreviewUserType && m_dataSource->getVideoLevel() == kHalfSizeLevel) {
        first.x /= 2;
        first.y /= 2;
        points = {&first, 1};
    }
    return Checked(
        m_dataSource->sendTouchEvent(action, points), m_steps.touch,
        base::Format("%d, %d, (%d,%d)", static_cast<int>(action), static_cast<int>(points.size()), first.x, first.y));
}

int StreamPlayer::SendKeyEvent(int action, int key) {
    Record(base::Format("%d,%d,%d", kKeyItem, action, key));
    return Checked(m_dataSource->sendKeyEvent(action, key), m_steps.key);
}

int StreamPlayer::SendInputAccelerometer(float x, float y, float z) {
    Record(base::Format("%d,%f,%f,%f", kAccelerometerItem, x, y, z));
    return Checked(m_dataSource->sendInputAccelerometer(x, y, z), m_steps.accelerometer,
                   base::Format("%f, %f, %f", x, y, z));
}

int StreamPlayer::SendInputString(std::string_view text) {
    Record(TextItem(text));
    return Checked(m_dataSource->sendInputString(text), m_steps.text, LengthOf(text));
}

int StreamPlayer::CopyToRemote(std::string_view text) {
    Record(TextItem(text));
    return Checked(m_dataSource->copyToRemote(text), m_steps.clipboard, LengthOf(text));
}

int StreamPlayer::SendInputLocation(const std::array<float, 8>& values, std::string_view text) {
    Record(base::Format("%d,%f,%f", kLocationItem, values[0], values[1]));
    return Checked(m_dataSource->sendInputLocation(values, text), m_steps.location);
}

int StreamPlayer::SendAudio(int kind, std::span<const std::uint8_t> data) {
    return Checked(m_dataSource->sendAudio(kind, data), m_steps.audio);
}

int StreamPlayer::SendVideo(int kind, std::span<const std::uint8_t> data) {
    return Checked(m_dataSource->sendVideo(kind, data), m_steps.video);
}

int StreamPlayer::SendKeyboardSwitch(int type) {
    return Checked(m_dataSource->sendKeyboardSwitch(type), m_steps.keyboardSwitch, std::to_string(type));
}

int StreamPlayer::SetKeyboardParams() {
    return Checked(m_dataSource->setKeyboardParams(kLocalInputMethod, 0), m_steps.keyboardParams);
}

void StreamPlayer::ReportSetUpFailure(int result, std::string_view what) const {
    Report(m_steps.setUp, result, what);
}

// Failing while offline is to be expected, and not worth a metric.
int StreamPlayer::Checked(int result, std::string_view step, std::string_view data) const {
    if (result != stream::kOk && m_dataSource->isOnline())
        Report(step, result, data);
    return result;
}

void StreamPlayer::Report(std::string_view step, int result, std::string_view data) const {
    MainReport::instance().ReportSdkError(std::string(step), result, std::string(data), m_padCode);
}

} // namespace player
