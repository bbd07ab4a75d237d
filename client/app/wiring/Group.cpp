// Group control, between the device centre's button, the play manager, the play library that shows the group's
// windows and the client's own players.

#include "devices/DeviceFeatures.h"
#include "group/GroupSwitch.h"
#include "play/PlayPeers.h"
#include "play/PlayStarter.h"
#include "play/PlayWindows.h"
#include "play/PlayWndMgr.h"
#include "players/PlayerRegistry.h"
#include "playkit/PlayWndHandler.h"
#include "wiring/Feature.h"

namespace {

namespace to_viewer = channel::to_viewer;

class PlayManagerForGroup final : public GroupPlayManager {
public:
    std::vector<PadInfo> GetSelectedPads() const override { return PlayPeers::instance().devices->GetSelectedPads(); }
    void CheckAndPlayGroup(int leaderId, const std::function<void(const PadInfo& leader)>& start) override {
        PlayStarter::CheckAndPlayGroup(leaderId, start);
    }
    int GetPlayWndCount() const override { return PlayWndMgr::instance().GetPlayWndCount(); }
    void PlayPad(const PadInfo& pad, std::int64_t startTime) override {
        PlayWndMgr::instance().PlayPad(pad, {.startTime = startTime});
    }

    void OnRecvWndData(const std::string& padCode, const channel::to_client::Any& message) override {
        PlayWndMgr::instance().OnRecvWndData(padCode, message);
    }
    void OnWndCreated(const std::string& padCode, HWND window) override {
        PlayWndMgr::instance().OnWndCreated(padCode, window);
    }
    void RemoveWnd(const std::string& padCode) override { PlayWndMgr::instance().RemoveWnd(padCode); }
    HWND GetWndHandle(const std::string& padCode) const override {
        return PlayWndMgr::instance().GetWndHandle(padCode);
    }
    void Raise(HWND window) override { play_window::Raise(window); }
};

// What the play manager sends a window of the group, as the play library's calls.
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
        to.MainSendInputLocation(code, m.body.longitude, m.body.latitude);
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

wire::TouchAction TouchActionOf(int eventType) {
    using enum wire::TouchAction;
    return eventType == playkit::PlayWndHandler::kPress     ? Down
           : eventType == playkit::PlayWndHandler::kRelease ? Up
                                                            : Move;
}

// The play library's windows of one group. What they report goes to the group's host.
class LibraryGroupWindows final : public playkit::PlayWndHandler, public GroupWindows {
public:
    explicit LibraryGroupWindows(SyncPlayWndMgr& host) : m_host(host) {}

    void Play(const channel::PlayParamMap& params) override { PlayWndHandler::Play(params); }
    void ExitSync() override { PlayWndHandler::ExitSync(); }
    void DestroyWindows() override { PlayWndHandler::DestroyWindows(); }
    int GetAmount() const override { return PlayWndHandler::GetAmount(); }
    int GetMainPlayPadId() const override { return PlayWndHandler::GetMainPlayPadId(); }
    int GetSecondPlayPadId() const override { return PlayWndHandler::GetSecondPlayPadId(); }
    void GetMainPlayPadCode(std::string& out) const override { PlayWndHandler::GetMainPlayPadCode(out); }
    void MainCheckDevConnectAll(int count) override { PlayWndHandler::MainCheckDevConnectAll(count); }
    void Send(const std::string& padCode, const to_viewer::Any& message) override {
        std::visit(Relay{*this, padCode.c_str()}, message);
    }

private:
    void OnSendTouchEvent(int action, int count, int* xs, int* ys, int*) override {
        m_host.OnSendTouchEvent(action, count, xs, ys);
    }
    void OnSendPadTouchEvent(int, int, int eventType, int left, int top, int right, int bottom, int x, int y,
                             int rotation) override {
        m_host.OnSendPadTouchEvent(TouchActionOf(eventType), left, top, right, bottom, x, y, rotation);
    }
    void OnSendMultPadTouchEvent(int, int, int eventType, int left, int top, int right, int bottom,
                                 const std::vector<POINT>* points, int rotation) override {
        m_host.OnSendMultPadTouchEvent(TouchActionOf(eventType), left, top, right, bottom, *points, rotation);
    }
    void OnSendInputAccelerometer(float x, float y, float z) override { m_host.OnSendInputAccelerometer(x, y, z); }
    void OnSendInputString(const char* text, int length) override { m_host.OnSendInputString(text, length); }
    void OnSendClipboardEvent(int, const char* text, int length) override { m_host.OnSendClipboardEvent(text, length); }
    void OnSendKeyEvent(int action, int key) override { m_host.OnSendKeyEvent(action, key); }

    void GetNotConnectDevCnt(int* count) override { m_host.GetNotConnectDevCnt(count); }
    void OnRecvPlayStatus(int padId, bool playing) override { m_host.OnRecvPlayStatus(padId, playing); }
    void OnRecvGroupControl(int) override { m_host.OnRecvGroupControl(); }
    void OnRecvSyncPadRemoved(int) override { m_host.OnRecvSyncPadRemoved(); }
    void OnWndCreated(const char* padCode, HWND window) override { m_host.OnWndCreated(padCode, window); }
    void OnWndDestroyed(const char* padCode) override { m_host.OnWndDestroyed(padCode); }
    void OnReplacePadCode(const char* oldPadCode, const char* newPadCode) override {
        m_host.OnReplacePadCode(oldPadCode, newPadCode);
    }
    int GetIconId() override { return m_host.GetIconId(); }

    void OnRecvOpenCamera(const char* padCode, int type, int open, int width, int height) override {
        m_host.OnRecvOpenCamera(padCode, type, open, width, height);
    }
    void OnRecvOpenMicrophone(const char* padCode, int type, int open) override {
        m_host.OnRecvOpenMicrophone(padCode, type, open);
    }
    void OnShowClipboard(HWND, const char* padCode, int, int screenDirect) override {
        m_host.OnShowClipboard(padCode, screenDirect);
    }
    void OnShowGps(const char* padCode) override { m_host.OnShowGps(padCode); }
    void OnRankWindows() override { m_host.OnRankWindows(); }
    void OnRecvRefreshApassSessionId(const char* padCode) override { m_host.OnRecvRefreshApassSessionId(padCode); }
    void OnSaveWndSize(const char* padCode, int rightBarExpanded) override {
        m_host.OnSaveWndSize(padCode, rightBarExpanded);
    }
    void OnReqKeyMapping(const char* padCode, int userPadId) override { m_host.OnReqKeyMapping(padCode, userPadId); }
    void OnSaveKeyMapping(const char* padCode, int, const char* json) override {
        m_host.OnSaveKeyMapping(padCode, json);
    }
    void OnReqGetPadInfo(const char* padCode, bool usedControlList) override {
        m_host.OnReqGetPadInfo(padCode, usedControlList);
    }
    void OnRecvRightBarState(const char* padCode, int state) override { m_host.OnRecvRightBarState(padCode, state); }
    void OnRecvScreenDirectState(const char* padCode, int screenDirect) override {
        m_host.OnRecvScreenDirectState(padCode, screenDirect);
    }
    void OnRecvReboot(const char* padCode, int uType) override { m_host.OnRecvReboot(padCode, uType); }
    void OnRecvReset(const char* padCode, int uType) override { m_host.OnRecvReset(padCode, uType); }
    void OnScreenshot(const char* padCode, int, int rotate) override { m_host.OnScreenshot(padCode, rotate); }
    void OnReport(const char* event, const char* data) override { m_host.OnReport(event, data); }
    void OnPlayReport(const char* padCode, const char* stage, const char* padType) override {
        m_host.OnPlayReport(padCode, stage, padType);
    }

    // Nothing in the client waits for these.
    void OnRecvModeScript(int, const char*, const char*) override {}
    void OnRecvNotConnectDevCnt(int) override {}
    void OnRecvCopyToRemote(int padId, int result, stream::PasteTime sent) override {
        m_host.OnRecvCopyToRemote(padId, result, sent);
    }
    void OnRecvDevConnected(const char*) override { m_host.OnRecvDevConnected(); }
    void OnShowSyncExitWarn() override { m_host.OnShowSyncExitWarn(); }

    SyncPlayWndMgr& m_host;
};

// The group's host, as the place where the play manager keeps the group's windows.
class GroupTarget final : public PlayTarget {
public:
    explicit GroupTarget(SyncPlayWndMgr& host) : m_host(host) {}

    bool Open(const channel::PlayParams& params) override { return m_host.Open(params); }
    bool IsReachable(const std::string& padCode) const override { return m_host.IsReachable(padCode); }
    void Send(const std::string& padCode, const to_viewer::Any& message) override { m_host.Send(padCode, message); }
    void Close(const std::string& padCode) override { m_host.Close(padCode); }

private:
    SyncPlayWndMgr& m_host;
};

class Follower final : public FollowerPlayer {
public:
    explicit Follower(std::shared_ptr<YunPlayer> player) : m_player(std::move(player)) {}

    player::StreamPlayer& Stream() override { return *m_player; }
    bool IsConnecting() const override { return m_player->IsConnecting(); }
    player::Size GetVideoSize() const override { return m_player->GetVideoSize(); }

private:
    const std::shared_ptr<YunPlayer> m_player;
};

class Followers final : public FollowerPlayers {
public:
    bool CanPlay(const PadInfo& pad) const override { return pad.IsUsable(); }
    void AddPlayer(const PadInfo& pad) override { m_players.AddPlayer(pad); }
    void RemovePlayer(int padId) override { m_players.RemovePlayer(padId); }
    void CloseAllPlayers() override { m_players.CloseAllPlayers(); }

    std::shared_ptr<FollowerPlayer> GetPlayer(int padId) const override {
        auto player = m_players.GetPlayer(padId);
        return player ? std::make_shared<Follower>(std::move(player)) : nullptr;
    }
    Players GetPlayers() const override {
        Players followers;
        for (auto& [padId, player] : m_players.GetPlayers())
            followers.emplace(padId, std::make_shared<Follower>(std::move(player)));
        return followers;
    }
    bool IsClosing() const override { return m_players.IsClosing(); }

private:
    PlayerRegistry m_players{UIType::Follower};
};

PadLink PadLinkOf(GroupLink link) {
    switch (link) {
    case GroupLink::Synced:
        return PadLink::Synced;
    case GroupLink::SecondWindow:
        return PadLink::SecondWindow;
    case GroupLink::Lost:
        return PadLink::Lost;
    case GroupLink::None:
        break;
    }
    return PadLink::None;
}

class SwitchGroupControl final : public GroupControl {
public:
    SwitchGroupControl()
        : m_switch({
              .play = std::make_unique<PlayManagerForGroup>(),
              .makeWindows =
                  [this](SyncPlayWndMgr& host) {
                      m_target = std::make_unique<GroupTarget>(host);
                      return std::make_unique<LibraryGroupWindows>(host);
                  },
              .makePlayers = [] { return std::make_unique<Followers>(); },
          }) {}

    GroupSwitch& Switch() { return m_switch; }

    PlayTarget* SyncTarget() override { return m_switch.IsOn() ? m_target.get() : nullptr; }
    int GetSecondPlayPadId() const override { return m_switch.GetSecondPlayPadId(); }
    int GetMainPlayPadId() const override { return m_switch.GetMainPlayPadId(); }
    std::vector<int> GetGroupUserPadIds() const override { return m_switch.GetGroupUserPadIds(); }
    bool IsBusy() const override { return m_switch.IsBusy(); }
    void CloseAllPlayers() override { m_switch.CloseAllPlayers(); }
    void RemovePlayer(int padId) override { m_switch.RemovePlayer(padId); }
    bool SendClipboardToPads(int padId, const std::map<int, std::string>& texts) override {
        return m_switch.SendClipboardToPads(padId, texts);
    }

private:
    // Made with the group's host, and kept as long.
    std::unique_ptr<GroupTarget> m_target;
    GroupSwitch m_switch;
};

GroupSwitch& Switch() {
    return static_cast<SwitchGroupControl&>(*PlayPeers::instance().group).Switch();
}

void Wire() {
    PlayPeers::instance().group = std::make_unique<SwitchGroupControl>();
    DeviceFeatures& devices = DeviceFeatures::instance();
    devices.toggleGroupControl = [](HWND) { Switch().Toggle(); };
    devices.isGroupMode = [] { return Switch().IsOn(); };
    devices.linkOf = [](int padId) { return PadLinkOf(Switch().LinkOf(padId)); };
}

const app::Feature kGroup({.wire = Wire,
                           .stop = app::Stopper{.step = app::StopStep::Group, .join = [] { Switch().Stop(); }}});

} // namespace
