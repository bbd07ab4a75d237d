#include "group/SyncPlayWndMgr.h"

#include "channel/WindowMessages.h"
#include "play/PlayWindows.h"
#include "play/PlayWndMgr.h"
#include "shell/PageManage.h"
#include "shell/WindowMessages.h"

namespace {

namespace to_client = channel::to_client;
namespace to_viewer = channel::to_viewer;

constexpr int kProgramIcon = 102;

void Tell(const char* padCode, const to_client::Any& message) {
    PlayWndMgr::instance().OnRecvWndData(padCode, message);
}

struct Relay {
    playkit::PlayWndHandler& to;
    const char* code;

    void operator()(const to_viewer::Video& m) const {
        to.MainSendVideo(code, m.body.kind, m.body.data.data(), static_cast<int>(m.body.data.size()));
    }
    void operator()(const to_viewer::Audio& m) const {
        to.MainSendAudio(code, m.body.kind, m.body.data.data(), static_cast<int>(m.body.data.size()));
    }
    void operator()(const to_viewer::ClipboardText& m) const { to.MainSendClipboardEvent(code, m.body); }
    void operator()(const to_viewer::InputLocation& m) const {
        to.MainSendInputLocation(code, m.body.first, m.body.second);
    }
    void operator()(const to_viewer::ShowShutcutWaiting&) const { to.MainShowShutcutWaiting(code); }
    void operator()(const to_viewer::ScreenshotClick&) const { to.MainSendScreenshotClick(code); }
    void operator()(const to_viewer::UpdateDirImg& m) const { to.MainRecvSendUpdateDirImg(code, m.body); }
    void operator()(const to_viewer::ReloadToolbar&) const { to.MainOnRecvReloadToopBar(code); }
    void operator()(const to_viewer::ApassSessionIdInfo& m) const { to.MainUpdateApassSessionIdInfo(code, m.body); }
    void operator()(const to_viewer::PadInfo& m) const { to.MainGetPadInfo(code, m.body); }
    void operator()(const to_viewer::ListKeyMapping& m) const { to.MainListKeyMapping(code, m.body); }
    void operator()(const to_viewer::SaveKeyMapping& m) const { to.MainSaveKeyMapping(code, m.body); }
    void operator()(const to_viewer::SwitchKeyMapping&) const { to.MainSwitchKeyMapping(code); }
    void operator()(const to_viewer::HotKeyInfo& m) const { to.MainUpdateSwitchDevBtnToolTip(code, m.body); }
    // Device switches, macros and adverts are for viewers only.
    void operator()(const auto&) const {}
};

} // namespace

// The windows.

bool SyncPlayWndMgr::Open(const channel::PlayParams& params) {
    channel::PlayParamMap map;
    if (!channel::AddPlayParams(channel::WritePlayParams(params), map))
        return false;
    m_players.RemovePlayer(params.padId);
    Play(map);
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
    MainCheckDevConnectAll(static_cast<int>(followers.size()));
}

bool SyncPlayWndMgr::IsReachable(const std::string& padCode) const {
    return m_handles.Lock()->contains(padCode);
}

void SyncPlayWndMgr::Send(const std::string& padCode, const to_viewer::Any& message) {
    std::visit(Relay{*this, padCode.c_str()}, message);
    // A place given to the main window's device is given to the group.
    if (const auto* place = std::get_if<to_viewer::InputLocation>(&message)) {
        const auto pad = std::ranges::find(m_members, padCode, &PadInfo::padCode);
        if (pad != m_members.end() && pad->padId == GetMainPlayPadId())
            m_players.Send(group::Location{place->body.first, place->body.second});
    }
}

void SyncPlayWndMgr::Close(const std::string& padCode) {
    if (const auto handle = m_handles.Lock()->extract(padCode))
        PostMessageW(handle.mapped(), WM_PW_CLOSE, 0, 0);
}

void SyncPlayWndMgr::OnWndCreated(const char* padCode, HWND window) {
    m_handles.Lock()->insert_or_assign(padCode, window);
    PlayWndMgr::instance().OnWndCreated(padCode, window);
}

void SyncPlayWndMgr::OnWndDestroyed(const char* padCode) {
    if (m_handles.Lock()->erase(padCode) > 0)
        PlayWndMgr::instance().RemoveWnd(padCode);
}

void SyncPlayWndMgr::OnReplacePadCode(const char* oldPadCode, const char* newPadCode) {
    const HWND window = PlayWndMgr::instance().GetWndHandle(oldPadCode);
    OnWndDestroyed(oldPadCode);
    OnWndCreated(newPadCode, window);
    play_window::Raise(window);
}

void SyncPlayWndMgr::OnRecvPlayStatus(int padId, bool playing) {
    const bool leads = padId == GetMainPlayPadId();
    PostToMain(playing ? WM_PC_PLAYER_CONNECTED : WM_PC_PLAYER_STOPPED, padId, leads ? 0 : 1);
    if (leads && !playing) {
        m_players.CloseAllPlayers();
        PostToMain(WM_PC_GROUP_REPLAY_RESET);
    }
}

int SyncPlayWndMgr::GetIconId() {
    return kProgramIcon;
}

// Touches.

void SyncPlayWndMgr::OnSendTouchEvent(int action, int count, int* xs, int* ys, int*) {
    group::Touch touch{static_cast<wire::TouchAction>(action), {}};
    for (int index = 0; index < count; ++index)
        touch.points.push_back({xs[index], ys[index]});
    m_players.Send(touch);
}

void SyncPlayWndMgr::OnSendPadTouchEvent(int videoWidth, int videoHeight, int eventType, int left, int top, int right,
                                         int bottom, int x, int y, int rotation) {
    std::vector<POINT> points;
    if (eventType != kRelease)
        points.push_back({x, y});
    OnSendMultPadTouchEvent(videoWidth, videoHeight, eventType, left, top, right, bottom, &points, rotation);
}

void SyncPlayWndMgr::OnSendMultPadTouchEvent(int, int, int eventType, int left, int top, int right, int bottom,
                                             const std::vector<POINT>* points, int rotation) {
    using enum wire::TouchAction;
    group::Touch touch{eventType == kPress ? Down : eventType == kRelease ? Up : Move, {}};
    for (const auto [x, y] : std::span(*points).first(std::min(points->size(), wire::kMaxTouchPoints)))
        touch.points.push_back(player::RotatePoint({x, y}, group::kTouchSpace, {right - left, bottom - top}, rotation));
    m_players.Send(touch);
}

// Requests.

void SyncPlayWndMgr::OnRecvReboot(const char* padCode, int uType) {
    if (uType == 0)
        PostToMain(WM_PC_SYNC_REBOOT);
    else
        Tell(padCode, to_client::ReqDeepReboot{});
}

void SyncPlayWndMgr::OnRecvReset(const char* padCode, int uType) {
    if (uType == 0)
        PostToMain(WM_PC_SYNC_RESET);
    else
        Tell(padCode, to_client::Reset{});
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

void SyncPlayWndMgr::OnShowClipboard(HWND, const char* padCode, int, int screenDirect) {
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

void SyncPlayWndMgr::OnSaveKeyMapping(const char* padCode, int, const char* json) {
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

void SyncPlayWndMgr::OnScreenshot(const char* padCode, int, int rotate) {
    Tell(padCode, to_client::ScreenShot{rotate});
}

void SyncPlayWndMgr::OnPlayReport(const char* padCode, const char* stage, const char* padType) {
    Tell(padCode, to_client::PlayReport{{stage, padType}});
}
