/*
 * Spreads one parameter map over three places: the window's own state, the routes that PlayControl
 * keeps per pad code, and the process-wide values in DataManager. InitParams reads the map once
 * into a PlayParams and passes that to the four Take functions. Only the last of them can
 * complain, and by then the other three have already stored their values.
 */
#include "window/PlayParamsReader.h"

#include "base/Log.h"
#include "base/Path.h"
#include "session/DataManager.h"
#include "session/PlayControl.h"
#include "stream/KXRuntime.h"

namespace playkit {
namespace {

void TakeWindowState(const channel::PlayParams& params, PlayState& state) {
    state.pad = {.padCode = params.padCode,
                 .padName = params.padName,
                 .padGrade = params.padGrade,
                 .padType = params.padType,
                 .padId = params.padId,
                 .userPadId = params.userPadId,
                 .rebootStatus = params.rebootStatus,
                 .controlSource = params.controlSource,
                 .sessionId = params.sessionId,
                 .isSupportP2p = params.isSupportP2p != 0,
                 .speedBindStatus = params.speedBindStatus};
    state.uType = params.uType;
    state.syncMode = params.bSyncMode != 0;
    state.showRecord = params.bShowRecord > 0;
    state.macroMode = params.bMacroMode > 0;
    // The parameter says what is lacking, so it is inverted here: absent or 0 gives true, 1 gives
    // false.
    state.hostHasTools = params.bNoDeviceTools.value_or(0) <= 0;
    state.hostHasGps = params.bNoGps.value_or(0) <= 0;
    // An absent value keeps what the state already holds, so a device switch that does not mention
    // it changes nothing.
    state.firstWebRtc = params.isFirstWebRtc.value_or(state.firstWebRtc) != 0;
    state.startTime = params.startTime;
    state.hotkeyFront = params.hotkeyDevFront;
    state.hotkeyNext = params.hotKeyDevNext;
}

// A list that is absent is not passed on, so no call is made that would put an empty one in its
// place.
void TakeRoutes(const channel::PlayParams& params) {
    PlayControl& control = PlayControl::instance();
    if (params.controlList)
        control.InitControlList(params.padCode, *params.controlList);
    if (params.p2pControlList)
        control.AddP2pInfo(params.padCode, *params.p2pControlList);
    if (params.qualityConfig)
        control.InitQualityConfig(params.padCode, *params.qualityConfig);
    if (params.isFirstWebRtc)
        control.SetFirstWebRtc(*params.isFirstWebRtc != 0);
}

// These belong to the process, not to the window: the window that read its parameters last decides
// them for all. Absent frame rate limits fall back to the defaults of VideoRates.
void TakePlayData(const channel::PlayParams& params) {
    DataManager& data = DataManager::instance();
    data.syncMode = params.bSyncMode != 0;
    data.mainWnd = reinterpret_cast<HWND>(static_cast<std::intptr_t>(params.mainWnd));
    data.playerWindowVersion = params.PlayerWindowVersionConfig;
    data.verformat = params.verformat;
    data.SetH265BitRates(params.H265.value_or(""));
    data.SetH264BitRates(params.H264.value_or(""));
    data.SetControlMaxFps(params.control_max_fps.value_or(VideoRates{}.controlMaxFps));
    data.SetControlMaxFpsMaxSpeed(params.control_max_fps_max_speed.value_or(VideoRates{}.controlMaxFpsMaxSpeed));
}

// The order of the table decides the message: with both the phone and the session id absent, the
// phone is named. The user is stored only when all five are present, which is also what makes the
// dereferences below valid.
std::string TakeUser(const channel::PlayParams& params) {
    const std::pair<bool, const char*> required[] = {
        {params.externalUserId.has_value(), "播放失败,UserId为空"},
        {params.userMobilePhone.has_value(), "播放失败,MobilePhone为空"},
        {params.strUserAccount.has_value(), "播放失败,用户信息为空"},
        {params.strSessionId.has_value(), "播放失败,SessionId为空"},
        {params.nUserId.has_value(), "播放失败,nUserId为空"},
    };
    for (const auto& [present, complaint] : required) {
        if (!present)
            return complaint;
    }
    DataManager::instance().SetUserInfo({*params.externalUserId, *params.userMobilePhone, *params.strUserAccount,
                                         *params.strSessionId, *params.nUserId});
    return {};
}

} // namespace

std::string InitParams(const channel::PlayParamMap& map, PlayState& state) {
    TS_LOG_INFO("InitParams :%zu", map.size());
    const channel::PlayParams params = channel::ReadPlayParams(map);
    // Set before the rest is taken, so that whatever the following steps log already obeys the new
    // level.
    if (params.log)
        UpdateLogLevel(*params.log);
    TakeWindowState(params, state);
    TakeRoutes(params);
    TakePlayData(params);
    return TakeUser(params);
}

void UpdateLogLevel(int level) {
    constexpr int kStreamLevelOffset = 3;
    if (level >= 0) {
        // A level above Off is cut to it before the cast: 9 becomes 4, and the streaming layer
        // then gets 7.
        const int known = std::min(level, static_cast<int>(LogLevel::Off));
        TSLog::instance().SetLevel(static_cast<LogLevel>(known));
        KXRuntime::getInstance().init(known + kStreamLevelOffset, Tool::Path::GetLogPath());
    }
    TS_LOG_INFO("level = %d", level);
}

} // namespace playkit
