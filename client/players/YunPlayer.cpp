#include "players/YunPlayer.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Time.h"
#include "player/VideoQualityProvider.h"
#include "service/CfgDtMgr.h"
#include "service/DataManager.h"
#include "shell/ClipboardNoteWindow.h"
#include "shell/PageManage.h"
#include "shell/WindowMessages.h"
#include "telemetry/MainReport.h"
#include "telemetry/ReportHelper.h"

namespace {

constexpr player::MetricSteps kMetricSteps{
    .setUp = "init_sdk",
    .touch = "sendTouchEvent",
    .key = "sendKey",
    .accelerometer = "sendInputAccelerometer",
    .text = "sendInputString",
    .clipboard = "copyToRemote",
    .location = "sendInputLocation",
    .audio = "sendAudio",
    .video = "sendVideo",
    .keyboardSwitch = "sendKeyboardSwitch",
    .keyboardParams = "setKeyboardParams",
};

constexpr std::int64_t kConnectTimeoutMs = 5000;
constexpr int kFollowerLevel = 2;
constexpr int kLowestLevel = 4;
constexpr int kBestLevelBufferBytes = 1024000;
constexpr int kBufferBytes = 614400;
constexpr int kCaptureWidth = 288;
constexpr int kCaptureHeight = 512;
constexpr int kTallCaptureHeight = 640;
constexpr int kTallGrade = 15;

bool IsTallGrade(const PadInfo& pad) {
    return pad.Grade() == kTallGrade;
}

TransportType TransportOf(const PadInfo& pad, UIType type) {
    return player::TransportOrder({.supportsP2p = type == UIType::Follower && pad.isSupportP2p != 0, .syncMode = true})
        .front();
}

player::Login LoginOf(const PadInfo& pad) {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    // A device's own session may have been renewed since the player was made.
    const PadInfo current = PadDataManager::instance().FindByPadId(pad.padId).value_or(pad);
    return {user.userId, pad.IsPaas() ? current.sessionId : user.sessionId};
}

} // namespace

class YunPlayer::Listener final : public KXDataSourceListener {
public:
    explicit Listener(YunPlayer* player) : m_player(player) {}

    void onConnected() override { m_player->OnConnected(); }
    void onDisconnected(int code) override {
        TS_LOG_INFO("%s onDisconnected errcode:%d\n", m_player->GetPadCode().c_str(), code);
        if (code != 0)
            MainReport::instance().ReportSdkError("disconnect", code, "", m_player->GetPadCode());
        m_player->OnEnded();
    }
    void onCopyToRemoteResult(int result, stream::PasteTime sent) override {
        if (result != 0)
            MainReport::instance().ReportSdkError("copy_to_remote", result, "", m_player->GetPadCode());
        clipboard_note::PostAnswer({m_player->m_pad.padId, result, sent});
    }

private:
    YunPlayer* const m_player;
};

YunPlayer::YunPlayer(const PadInfo& pad, UIType type)
    : StreamPlayer({pad.padCode, static_cast<int>(type), TransportOf(pad, type)}, kMetricSteps,
                   std::make_unique<Listener>(this)),
      m_pad(pad),
      m_type(type),
      m_createdMs(CommonUtil::GetTimeStampMs()) {
    DataSource().setAutoControlVideoQuality(false);
    DataSource().setReconnectable(false);
    setDisplay(this);
    if (type == UIType::Follower)
        SetPlayInfo();
}

void YunPlayer::SetPlayInfo() {
    CVideoQualityProvider provider(m_pad.Grade(), CVideoQualityProvider::Mode::Follower);
    if (const CfgDtMgr& config = CfgDtMgr::instance(); config.GetConfigInt("config_enable_h265", 0) == 1) {
        provider.ChangeBitrate(config.GetConfigInt("config_sync_control_max_bitrate", 512),
                               config.GetConfigInt("config_sync_control_min_mitrate", 128), true);
    }
    const VideoLevel& level = *provider.GetLevel(kFollowerLevel - 1);
    m_videoSize = {level.width, level.height};
    KXDataSource& source = DataSource();
    if (source.setPlayParams({GetTransportType(), level}) != stream::kOk ||
        source.setVideoLevels(provider.GetLevels()) != stream::kOk)
        ReportSetUpFailure(-1, "paly info fail");
    source.setVideoLevel(kFollowerLevel);
}

void YunPlayer::SetCapturePlayInfo(const CaptureEndpoint& endpoint) {
    std::array<int, kLowestLevel> bitRates{};
    for (int index = 0; index < kLowestLevel; ++index)
        bitRates[index] = CfgDtMgr::instance().GetCaptureBitrate(index + 1);

    CVideoQualityProvider provider(m_pad.Grade(), CVideoQualityProvider::Mode::Full);
    const CaptureSettings settings{endpoint.fps, endpoint.gop, endpoint.resolution};
    int level = kLowestLevel;
    if (provider.SetCaptureLevel(settings, bitRates))
        level = base::ParseNumber(settings.level).value_or(kLowestLevel);
    else
        TS_LOG_WARNING("the capture level is unknown, the lowest applies");
    // A preview keeps the levels' rates, at the size of a tile's picture.
    std::vector<VideoLevel> levels(provider.GetLevels().begin(), provider.GetLevels().end());
    for (VideoLevel& each : levels) {
        each.width = kCaptureWidth;
        each.height = IsTallGrade(m_pad) ? kTallCaptureHeight : kCaptureHeight;
    }
    KXDataSource& source = DataSource();
    if (source.setPlayParams({GetTransportType(), levels.at(level - 1)}) != stream::kOk ||
        source.setVideoLevels(levels) != stream::kOk)
        ReportSetUpFailure(-1, "capture info fail");
    source.setVideoLevel(level);
    source.setBufferSize(level == 1 ? kBestLevelBufferBytes : kBufferBytes);
}

void YunPlayer::Start() {
    const player::Login login = LoginOf(m_pad);
    if (m_type == UIType::Capture
            ? StartCapture(login)
            : Connect(PadDataManager::instance().GetEndpoints(m_pad), login, m_cancel.get_token()))
        m_startedMs = CommonUtil::GetTimeStampMs();
    // A cancel is the client's own choice, and says nothing of the device.
    else if (!m_cancel.stop_requested())
        OnEnded();
}

bool YunPlayer::StartCapture(const player::Login& login) {
    const auto endpoints = PadDataManager::instance().GetControlInfoList(m_pad.userCaptureControlCode);
    if (endpoints.empty())
        TS_LOG_WARNING("caplist is empty");
    return std::ranges::any_of(endpoints, [&](const CaptureEndpoint& endpoint) {
        SetCapturePlayInfo(endpoint);
        return Connect({.controlList = {endpoint}}, login, m_cancel.get_token());
    });
}

void YunPlayer::CheckConnectTimeout() {
    if (!IsConnecting() || m_startedMs == 0 || CommonUtil::GetTimeStampMs() - m_startedMs <= kConnectTimeoutMs)
        return;
    MainReport::instance().ReportSdkError("connect", -1, "time out", GetPadCode());
    OnEnded();
}

void YunPlayer::SetScreenCast(bool on, bool force) {
    if (IsConnected() && (m_casting.exchange(on) != on || force))
        DataSource().screenCast(on ? 1 : 0);
}

void YunPlayer::ReportPlayTime() const {
    ReportHelper::instance().OnPadStreamResult(m_pad.padId, true, m_createdMs,
                                               CommonUtil::GetTimeStampMs() - m_createdMs, PadPictureKind::LivePreview);
}

void YunPlayer::OnConnected() {
    TS_LOG_INFO("%s onConnected\n", GetPadCode().c_str());
    SetConnected(true);
    // A follower only takes input: a tile in view has its own preview, and the others need no video.
    if (m_type == UIType::Follower)
        SetScreenCast(false);
    PostToMain(WM_PC_PLAYER_CONNECTED, m_pad.padId);
}

void YunPlayer::OnEnded() {
    m_ended = true;
    SetConnected(false);
    PostToMain(WM_PC_PLAYER_DISCONNECTED, getId(), m_pad.padId);
}
