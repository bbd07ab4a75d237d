#include "session/YunPlayer.h"

#include "base/Log.h"
#include "session/DataManager.h"
#include "session/MyKXDataSourceListener.h"
#include "session/PlaySettings.h"

namespace playkit {
namespace {

constexpr player::MetricSteps kMetricSteps{
    .setUp = "view_init_sdk",
    .touch = "view_sendTouchEvent",
    .key = "view_sendKeyEvent",
    .accelerometer = "view_sendInputAccelerometer",
    .text = "view_sendInputString",
    .clipboard = "view_copyToRemote",
    .location = "view_sendInputLocation",
    .audio = "view_sendAudio",
    .video = "view_sendVideo",
    .keyboardSwitch = "view_sendKeyboardSwitch",
    .keyboardParams = "view_setKeyboardParams",
};

// The first field of a macro item.
enum MacroKind { kTouchItem, kKeyItem, kAccelerometerItem, kTextItem, kLocationItem };

std::string TextItem(std::string_view text) {
    return base::Format("%d,%s,%d", kTextItem, std::string(text).c_str(), static_cast<int>(text.size()));
}

} // namespace

YunPlayer::YunPlayer(const std::string& padCode, int padGrade, int userType, TransportType transport,
                     const std::optional<QualityList>& qualities)
    : StreamPlayer({padCode, userType, transport}, kMetricSteps, std::make_unique<MyKXDataSourceListener>(*this)) {
    if (padGrade <= 0)
        TS_LOG_ERROR("[error]:%s", padCode.c_str());
    if (const int result = SetPlayInfo(padGrade, qualities); result != stream::kOk)
        ReportSetUpFailure(result, "paly info fail");
}

YunPlayer::~YunPlayer() {
    stop();
}

int YunPlayer::SetPlayInfo(int padGrade, const std::optional<QualityList>& qualities) {
    KXDataSource& source = DataSource();
    // The default picture goes first, so that a device still plays when the service's levels are unusable.
    const int paramsResult = source.setPlayParams({GetTransportType(), PlayLevels(padGrade, {}, {}).front()});
    const int levelsResult = source.setVideoLevels(PlayLevels(padGrade, qualities, DataManager::instance().Rates()));

    SetQuality(Tool::regedit::GetVideoQuality());
    source.setReconnectable(true);
    if (Tool::regedit::GetInputLocal())
        SetKeyboardParams();
    return paramsResult == stream::kOk && levelsResult == stream::kOk ? stream::kOk : -1;
}

void YunPlayer::SetQuality(int level) {
    DataSource().setAutoControlVideoQuality(level == 0);
    DataSource().setVideoLevel(level);
}

void YunPlayer::StartMacroRecord(MacroSink& sink) {
    m_macro.Exchange(&sink);
}

void YunPlayer::StopMacroRecord() {
    m_macro.Exchange(nullptr);
}

bool YunPlayer::IsRecording() const {
    return m_macro.Snapshot() != nullptr;
}

void YunPlayer::Record(const std::string& item) {
    if (const auto macro = m_macro.Lock(); *macro)
        (*macro)->Append(item);
}

int YunPlayer::SendTouchEvent(wire::TouchAction action, std::span<const wire::TouchPoint> points,
                              MacroPoint macroPoint) {
    const wire::TouchPoint first = points.empty() ? player::kNoTouchPoint : points.front();
    Record(base::Format("%d,%d,%d,%d,%d,%d,%d", kTouchItem, static_cast<int>(action), static_cast<int>(points.size()),
                        first.x, first.y, macroPoint.x, macroPoint.y));
    return StreamPlayer::SendTouchEvent(action, points);
}

int YunPlayer::SendKeyEvent(int action, int key) {
    Record(base::Format("%d,%d,%d", kKeyItem, action, key));
    return StreamPlayer::SendKeyEvent(action, key);
}

int YunPlayer::SendInputAccelerometer(float x, float y, float z) {
    Record(base::Format("%d,%f,%f,%f", kAccelerometerItem, x, y, z));
    return StreamPlayer::SendInputAccelerometer(x, y, z);
}

int YunPlayer::SendInputString(std::string_view text) {
    Record(TextItem(text));
    return StreamPlayer::SendInputString(text);
}

int YunPlayer::CopyToRemote(std::string_view text) {
    Record(TextItem(text));
    return StreamPlayer::CopyToRemote(text);
}

int YunPlayer::SendInputLocation(const std::array<float, 8>& values) {
    Record(base::Format("%d,%f,%f", kLocationItem, values[0], values[1]));
    return StreamPlayer::SendInputLocation(values);
}

} // namespace playkit
