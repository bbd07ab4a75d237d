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

} // namespace playkit
