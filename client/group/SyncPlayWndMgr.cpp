#include "group/SyncPlayWndMgr.h"

#include "channel/WindowMessages.h"
#include "shell/PageManage.h"
#include "shell/WindowMessages.h"

namespace {

namespace to_client = channel::to_client;
namespace to_viewer = channel::to_viewer;

constexpr int kProgramIcon = 102;

} // namespace

// The windows.

bool SyncPlayWndMgr::Open(const channel::PlayParams& params) {
    channel::PlayParamMap map;
    if (!channel::AddPlayParams(channel::WritePlayParams(params), map))
        return false;
    if (const int shown = m_windows->GetAmount(); shown > 0) {
        OnReport("syncop_swmain", "");
        if (shown == 2)
            OnReport("swmain_report", "");
    }
    m_players.RemovePlayer(params.padId);
    m_windows->Play(map);
    if (!IsReachable(params.padCode))
        return false;
    if (params.uType == 0)
        ConnectFollowers();
    return true;
}

void SyncPlayWndMgr::ConnectFollowers() {
    std::vector<PadInfo> followers = m_members;
    std::erase_if(followers, [this](const PadInfo& pad) { return IsReachable(pad.padCode); });
    m_players.PlayPlayer(followers);
    m_windows->MainCheckDevConnectAll(static_cast<int>(followers.size()));
}

bool SyncPlayWndMgr::IsReachable(const std::string& padCode) const {
    return m_handles.Lock()->contains(padCode);
}

void SyncPlayWndMgr::Send(const std::string& padCode, const to_viewer::Any& message) {
    m_windows->Send(padCode, message);
    SendToFollowers(padCode, message);
}

void SyncPlayWndMgr::SendToFollowers(const std::string& padCode, const to_viewer::Any& message) {
    std::string leader;
    m_windows->GetMainPlayPadCode(leader);
    if (padCode != leader)
        return;
    using Kind = group::Media::Kind;
    if (const auto* video = std::get_if<to_viewer::Video>(&message))
        m_players.Send(group::Media{Kind::Video, video->body.kind, {video->body.data.begin(), video->body.data.end()}});
    else if (const auto* audio = std::get_if<to_viewer::Audio>(&message))
        m_players.Send(group::Media{Kind::Audio, audio->body.kind, {audio->body.data.begin(), audio->body.data.end()}});
    else if (const auto* place = std::get_if<to_viewer::InputLocation>(&message))
        m_players.Send(group::Location{.longitude = place->body.longitude, .latitude = place->body.latitude});
}

void SyncPlayWndMgr::Close(const std::string& padCode) {
    if (const auto handle = m_handles.Lock()->extract(padCode))
        PostMessageW(handle.mapped(), WM_PW_CLOSE, 0, 0);
}

void SyncPlayWndMgr::OnWndCreated(const char* padCode, HWND window) {
    m_handles.Lock()->insert_or_assign(padCode, window);
    m_play.OnWndCreated(padCode, window);
}

void SyncPlayWndMgr::OnWndDestroyed(const char* padCode) {
    if (m_handles.Lock()->erase(padCode) > 0)
        m_play.RemoveWnd(padCode);
}

void SyncPlayWndMgr::OnReplacePadCode(const char* oldPadCode, const char* newPadCode) {
    const HWND window = m_play.GetWndHandle(oldPadCode);
    OnWndDestroyed(oldPadCode);
    OnWndCreated(newPadCode, window);
    m_play.Raise(window);
}

void SyncPlayWndMgr::OnRecvPlayStatus(int padId, bool playing) {
    const bool leads = padId == m_windows->GetMainPlayPadId();
    PostToMain(playing ? WM_PC_PLAYER_CONNECTED : WM_PC_PLAYER_STOPPED, padId, leads ? 0 : 1);
    if (leads && !playing) {
        m_players.EndSyncControl();
        PostToMain(WM_PC_GROUP_REPLAY_RESET);
    }
}

void SyncPlayWndMgr::OnShowSyncExitWarn() {
    if (m_players.TakeExitWarning())
        OnReport("syncwarndialog_show", "");
}

int SyncPlayWndMgr::GetIconId() const {
    return kProgramIcon;
}

// Touches.

void SyncPlayWndMgr::OnSendTouchEvent(int action, int count, const int* xs, const int* ys) {
    group::Touch touch{static_cast<wire::TouchAction>(action), {}};
    for (int index = 0; index < count; ++index)
        touch.points.push_back({xs[index], ys[index]});
    m_players.Send(touch);
}

void SyncPlayWndMgr::OnSendPadTouchEvent(wire::TouchAction action, int left, int top, int right, int bottom, int x,
                                         int y, int rotation) {
    std::vector<POINT> points;
    if (action != wire::TouchAction::Up)
        points.push_back({x, y});
    OnSendMultPadTouchEvent(action, left, top, right, bottom, points, rotation);
}

void SyncPlayWndMgr::OnSendMultPadTouchEvent(wire::TouchAction action, int left, int top, int right, int bottom,
                                             const std::vector<POINT>& points, int rotation) {
    group::Touch touch{action, {}};
    for (const auto [x, y] : std::span(points).first(std::min(points.size(), wire::kMaxTouchPoints)))
        touch.points.push_back(player::RotatePoint({x, y}, group::kTouchSpace, {right - left, bottom - top}, rotation));
    m_players.Send(touch);
}

// Requests.

// While input is recorded, the followers restart or reset in turn, after their delays; otherwise the main window
// restarts the whole group.
void SyncPlayWndMgr::OnRecvReboot(const char* padCode, int uType) {
    if (uType == 0 && !m_players.IsRecording())
        return void(PostToMain(WM_PC_SYNC_REBOOT));
    Tell(padCode, to_client::ReqDeepReboot{});
    if (uType == 0)
        m_players.Send(group::Reboot{});
}

void SyncPlayWndMgr::OnRecvReset(const char* padCode, int uType) {
    if (uType == 0 && !m_players.IsRecording())
        return void(PostToMain(WM_PC_SYNC_RESET));
    Tell(padCode, to_client::Reset{});
    if (uType == 0)
        m_players.Send(group::Reset{});
}

void SyncPlayWndMgr::OnReport(const char* event, const char* data) {
    if (*event)
        Tell("", to_client::Report{{event, data}});
}

void SyncPlayWndMgr::OnRecvOpenCamera(const char* padCode, int type, int open, int width, int height) {
    Tell(padCode, to_client::ShowCamera{{type, open, width, height}});
}

void SyncPlayWndMgr::OnRecvOpenMicrophone(const char* padCode, int type, int open) {
    Tell(padCode, to_client::Microphone{{type, open}});
}

void SyncPlayWndMgr::OnShowClipboard(const char* padCode, int screenDirect) {
    Tell(padCode, to_client::ShowClipboard{screenDirect});
}

void SyncPlayWndMgr::OnShowGps(const char* padCode) {
    Tell(padCode, to_client::ShowGps{});
}

void SyncPlayWndMgr::OnRankWindows() {
    Tell("", to_client::ArrangeWnds{});
}

void SyncPlayWndMgr::OnRecvRefreshApassSessionId(const char* padCode) {
    Tell(padCode, to_client::RefreshApassSessionId{});
}

void SyncPlayWndMgr::OnSaveWndSize(const char* padCode, int rightBarExpanded) {
    Tell(padCode, to_client::SyncWndSize{rightBarExpanded});
}

void SyncPlayWndMgr::OnReqKeyMapping(const char* padCode, int userPadId) {
    Tell(padCode, to_client::ReqListKeyMapping{userPadId});
}

void SyncPlayWndMgr::OnSaveKeyMapping(const char* padCode, const char* json) {
    Tell(padCode, to_client::ReqSaveKeyMapping{json});
}

void SyncPlayWndMgr::OnReqGetPadInfo(const char* padCode, bool usedControlList) {
    Tell(padCode, to_client::ReqPadInfo{usedControlList});
}

void SyncPlayWndMgr::OnRecvRightBarState(const char* padCode, int state) {
    Tell(padCode, to_client::RightBarState{state});
}

void SyncPlayWndMgr::OnRecvScreenDirectState(const char* padCode, int screenDirect) {
    Tell(padCode, to_client::ScreenDirectState{screenDirect});
}

void SyncPlayWndMgr::OnScreenshot(const char* padCode, int rotate) {
    Tell(padCode, to_client::ScreenShot{rotate});
}

void SyncPlayWndMgr::OnPlayReport(const char* padCode, const char* stage, const char* padType) {
    Tell(padCode, to_client::PlayReport{{stage, padType}});
}
