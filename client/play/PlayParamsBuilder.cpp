#include "play/PlayParamsBuilder.h"

#include "base/HotKeyManger.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Version.h"
#include "play/PlayPeers.h"
#include "service/CfgDtMgr.h"
#include "service/DataManager.h"
#include "service/PadDataManager.h"
#include "shell/PageManage.h"

namespace {

constexpr std::string_view kGradeWithoutFrameLimit = "7";

void AddQuality(channel::PlayParams& params, const std::string& strategy, const CfgDtMgr& config) {
    if (config.GetConfigInt("config_remote_control_quality_setting_enable", 1) == 1) {
        params.qualityConfig = strategy;
        return;
    }
    if (config.GetConfigInt("config_enable_h265", 0) == 1)
        params.H265 = config.GetConfigString("config_bitrate_levels_h265", "2458,1228,614,307");
    params.H264 = config.GetConfigString("config_bitrate_levels_h264", "4096,2048,1024,512");
    if (params.padGrade != kGradeWithoutFrameLimit) {
        params.control_max_fps_max_speed = config.GetConfigInt("config_control_max_fps_max_speed", 5);
        params.control_max_fps = config.GetConfigInt("config_control_max_fps", 20);
    }
}

} // namespace

channel::PlayParams BuildPlayParams(const PadInfo& pad, const PlayOptions& options, const PlayContext& context,
                                    const CfgDtMgr& config) {
    channel::PlayParams params{
        .padCode = pad.padCode,
        .padId = pad.padId,
        .userPadId = pad.userPadId,
        .padType = pad.padType,
        .padGrade = pad.padGrade,
        .padName = pad.padName,
        .speedBindStatus = pad.speedBindStatus,
        .rebootStatus = pad.rebootStatus,
        .controlSource = pad.controlSource,
        .sessionId = pad.sessionId,
        .isSupportP2p = pad.isSupportP2p,
        .isFirstWebRtc = config.IsFirstWebRtc(),
        .controlList = BuildConnectInfo(pad, context.endpoints),
        .uType = options.uType,
        .bShowRecord = options.recording,
        .bMacroMode = options.macroMode,
        .bSyncMode = options.syncMode,
        .mainWnd = context.mainWnd,
        .PlayerWindowVersionConfig = config.GetPlayerWindowVersion(),
        .verformat = base::kVersion,
        .startTime = options.startTime,
        .hotkeyDevFront = context.previousDeviceKey,
        .hotKeyDevNext = context.nextDeviceKey,
        .externalUserId = context.user.externalUserId,
        .userMobilePhone = context.user.userMobilePhone,
        .strUserAccount = context.user.account,
        .strSessionId = context.user.sessionId,
        .nUserId = context.user.userId,
    };
    AddQuality(params, context.qualityStrategy, config);
    if (!options.syncMode)
        params.log = config.GetConfigInt("config_win_log_level", 2);
    return params;
}

std::string BuildConnectInfo(const PadInfo& pad, const DeviceEndpoints& endpoints) {
    const auto listOrNull = [](const auto& list) { return list.empty() ? Json::Value() : base::ToJson(list); };
    return base::WriteJson(base::JsonObject({{"controlList", listOrNull(endpoints.controlList)},
                                             {"p2pControlList", listOrNull(endpoints.p2pControlList)},
                                             {"sessionId", pad.sessionId},
                                             {"isSupportP2p", pad.isSupportP2p},
                                             {"controlSource", pad.controlSource}}));
}

channel::PlayParams GetPlayParams(const PadInfo& pad, const PlayOptions& options) {
    const util::HotKeyManger& hotKeys = util::HotKeyManger::instance();
    const PlayContext context{.user = CDataManager::instance().GetUserInfo(),
                              .endpoints = PadDataManager::instance().GetEndpoints(pad),
                              .qualityStrategy = CDataManager::instance().GetQualityStrategy(pad.padCode),
                              .mainWnd = HandleToULong(GetMainHwnd()),
                              .previousDeviceKey = hotKeys.GetKeyText(util::HotKeyKind::PreviousDevice),
                              .nextDeviceKey = hotKeys.GetKeyText(util::HotKeyKind::NextDevice)};
    if (context.endpoints.controlList.empty() && context.endpoints.p2pControlList.empty())
        TS_LOG_ERROR("not find control code :%s %s", pad.padName.c_str(), pad.controlCode.c_str());
    channel::PlayParams params = BuildPlayParams(pad, options, context, CfgDtMgr::instance());
    params.bNoDeviceTools = !PlayPeers::instance().tools->IsAvailable();
    params.bNoGps = !PlayPeers::instance().tools->IsGpsAvailable();
    return params;
}

std::string GetConnectInfoJson(int padId) {
    const auto pad = PadDataManager::instance().FindByPadId(padId);
    return pad ? BuildConnectInfo(*pad, PadDataManager::instance().GetEndpoints(*pad)) : std::string();
}
