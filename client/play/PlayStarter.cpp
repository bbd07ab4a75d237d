#include "play/PlayStarter.h"

#include "base/Log.h"
#include "base/SysInfo.h"
#include "base/Time.h"
#include "play/PlayCloseUI.h"
#include "play/PlayGate.h"
#include "play/PlayPeers.h"
#include "play/PlayWndMgr.h"
#include "service/DataManager.h"
#include "service/PadDataManager.h"
#include "service/api/Play.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"

namespace PlayStarter {
namespace {

void Refuse(const PlayRefusal& refusal) {
    ShowMsgBox(GetMainHwnd(), {.text = refusal.text, .title = refusal.title});
}

// Each step reads the record again, since the list may have changed while the service was asked.
std::optional<PadInfo> FindPad(int padId) {
    auto pad = PadDataManager::instance().FindByPadId(padId);
    if (!pad) {
        TS_LOG_ERROR("not find dev info :%d", padId);
        Refuse({"播放失败"});
    }
    return pad;
}

PlayCircumstances GetCircumstances(int padId, bool inGroup) {
    const PlayPeers& peers = PlayPeers::instance();
    const PlayWndMgr& manager = PlayWndMgr::instance();
    PlayCircumstances now{.windowCount = manager.GetPlayWndCount(),
                          .hasRecordingWindow = manager.HasMacroRecordingWnd(),
                          .macroRunning = peers.isMacroRunning(padId),
                          .maintenanceNotice = CDataManager::instance().GetMaintainNoticeText(),
                          .memoryGB = util::CSysInfo::GetTotalMemoryGB()};
    if (inGroup) {
        now.sync.emplace().pads = peers.devices->GetSelectedPads();
        now.sync->hasMacroRunning = std::ranges::any_of(now.sync->pads, peers.isMacroRunning, &PadInfo::padId);
    }
    return now;
}

void StartPlay(const PadInfo& pad) {
    const int64_t startTime = CommonUtil::GetTimeStampMs();
    PlayWndMgr& manager = PlayWndMgr::instance();
    if (manager.ShowWnd(pad.padId))
        return;
    // A window that no longer hears the client does not count against its successor.
    manager.ClosePlayer(pad.padCode);
    if (const auto refusal = CheckWindowLimit(manager.GetPlayWndCount());
        refusal && !PlayPeers::instance().group->SyncTarget())
        return Refuse(*refusal);
    manager.PlayPad(pad, {.startTime = startTime});
}

void StartRecording(const PadInfo& pad) {
    PlayWndMgr& manager = PlayWndMgr::instance();
    if (manager.ShowWnd(pad.padId))
        return Refuse({"请先关闭该云手机的播放窗口"});
    manager.ClosePlayer(pad.padCode);
    if (const auto refusal = CheckWindowLimit(manager.GetPlayWndCount()))
        return Refuse(*refusal);
    manager.PlayPad(pad, {.recording = true, .startTime = CommonUtil::GetTimeStampMs()});
}

// When the service names no quality levels, the window plays with its own.
void AskQualityAndPlay(const PadInfo& pad, const Start& start) {
    if (PlayWndMgr::instance().IsDevPlaying(pad.padId) ||
        !CDataManager::instance().GetQualityStrategy(pad.padCode).empty())
        return start(pad);

    PlayPeers::instance().devices->SetBusy(true);
    api::RequestQualityStrategy(pad.padCode)
        .Send(GetMainHwnd(), [padId = pad.padId, start](const ServiceResult& reply) {
            PlayPeers::instance().devices->SetBusy(false);
            if (reply.IsForPage())
                return;
            if (const auto current = FindPad(padId))
                start(*current);
        });
}

void CheckAndPlay(int padId, bool inGroup, const Start& start) {
    const auto pad = FindPad(padId);
    if (!pad)
        return;
    const PlayCircumstances now = GetCircumstances(padId, inGroup);
    if (const auto refusal = CheckPlay(*pad, now))
        return Refuse(*refusal);

    const std::set<std::string> padCodes = PadsToAskAbout(*pad, now);
    if (padCodes.empty())
        return AskQualityAndPlay(*pad, start);
    PlayPeers::instance().devices->CheckRestarting(padCodes, [padId, start](bool mayPlay) {
        if (!mayPlay)
            Refuse({"设备正在重启中,请稍后重试"});
        else if (const auto current = FindPad(padId))
            AskQualityAndPlay(*current, start);
    });
}

} // namespace

void CheckAndPlayPad(int padId) {
    CheckAndPlay(padId, PlayPeers::instance().group->SyncTarget() != nullptr, StartPlay);
}

void CheckAndRecordPad(int padId) {
    if (PlayWndMgr::instance().IsDevPlaying(padId))
        return Refuse({"请先关闭该云手机的播放窗口"});
    CheckAndPlay(padId, false, StartRecording);
}

void CheckAndPlayGroup(int leaderId, const Start& start) {
    CheckAndPlay(leaderId, true, start);
}

bool IsPadPlaying(int padId) {
    return !PlayPeers::instance().group->SyncTarget() && PlayWndMgr::instance().IsDevPlaying(padId);
}

bool CloseAllPlayWindows(HWND owner) {
    if (PlayWndMgr::instance().GetPlayWndCount() == 0)
        return true;
    if (!PlayCloseUI(owner).IsCloseAll())
        return false;
    PlayWndMgr::instance().CloseAllWnd();
    PlayPeers::instance().group->CloseAllPlayers();
    return true;
}

} // namespace PlayStarter
