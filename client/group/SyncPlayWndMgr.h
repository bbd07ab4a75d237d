// One group: hosts its play windows inside the client, and mirrors the main window's input onto the devices that
// follow. To the play manager its windows look like viewers. UI thread, except for Send.
#pragma once

#include "group/GroupPeers.h"
#include "group/PlayerManger.h"
#include "shell/ClipboardNoteWindow.h"
#include "shell/WindowMessages.h"

class SyncPlayWndMgr final {
public:
    using MakeWindows = std::function<std::unique_ptr<GroupWindows>(SyncPlayWndMgr& host)>;

    SyncPlayWndMgr(GroupPlayManager& play, const MakeWindows& makeWindows, std::unique_ptr<FollowerPlayers> players)
        : m_play(play), m_windows(makeWindows(*this)), m_players(std::move(players)) {}
    SyncPlayWndMgr(const SyncPlayWndMgr&) = delete;
    SyncPlayWndMgr& operator=(const SyncPlayWndMgr&) = delete;
    ~SyncPlayWndMgr() { m_windows->DestroyWindows(); }

    // The devices that follow the next main window, whose own device may be among them.
    void SetMembers(std::vector<PadInfo> pads) { m_members = std::move(pads); }
    const std::vector<PadInfo>& Members() const { return m_members; }
    // Connects the members that have neither a window nor a connected player.
    void ConnectFollowers();
    PlayerManger& Players() { return m_players; }
    GroupWindows& Windows() { return *m_windows; }

    // As a place where play windows live. The window announces itself later, through OnWndCreated.
    [[nodiscard]] bool Open(const channel::PlayParams& params);
    bool IsReachable(const std::string& padCode) const;
    void Send(const std::string& padCode, const channel::to_viewer::Any& message);
    void Close(const std::string& padCode);

    // What the windows report. A touch of the mouse comes as the points on a picture shown in `left`, `top`,
    // `right` and `bottom`; an up that ends all touches has none.
    void OnSendTouchEvent(int action, int count, const int* xs, const int* ys);
    void OnSendPadTouchEvent(wire::TouchAction action, int left, int top, int right, int bottom, int x, int y,
                             int rotation);
    void OnSendMultPadTouchEvent(wire::TouchAction action, int left, int top, int right, int bottom,
                                 const std::vector<POINT>& points, int rotation);
    void OnSendInputAccelerometer(float x, float y, float z) { m_players.Send(group::Shake{x, y, z}); }
    void OnSendInputString(const char* text, int length) { m_players.Send(group::Text{{text, text + length}}); }
    void OnSendClipboardEvent(const char* text, int length) { m_players.Send(group::Paste{{text, text + length}}); }
    void OnSendKeyEvent(int action, int key) { m_players.Send(group::Key{action, key}); }

    void GetNotConnectDevCnt(int* count) const { *count = m_players.GetNotConnectedCount(); }
    void OnRecvPlayStatus(int padId, bool playing);
    void OnRecvGroupControl() {
        m_players.RestartSyncControl();
        ConnectFollowers();
    }
    void OnRecvSyncPadRemoved() { ConnectFollowers(); }
    void OnWndCreated(const char* padCode, HWND window);
    void OnWndDestroyed(const char* padCode);
    void OnReplacePadCode(const char* oldPadCode, const char* newPadCode);
    int GetIconId() const;

    // What a viewer says in a message.
    void OnRecvOpenCamera(const char* padCode, int type, int open, int width, int height);
    void OnRecvOpenMicrophone(const char* padCode, int type, int open);
    void OnShowClipboard(const char* padCode, int screenDirect);
    void OnShowGps(const char* padCode);
    void OnRankWindows();
    void OnRecvRefreshApassSessionId(const char* padCode);
    void OnSaveWndSize(const char* padCode, int rightBarExpanded);
    void OnReqKeyMapping(const char* padCode, int userPadId);
    void OnSaveKeyMapping(const char* padCode, const char* json);
    void OnReqGetPadInfo(const char* padCode, bool usedControlList);
    void OnRecvRightBarState(const char* padCode, int state);
    void OnRecvScreenDirectState(const char* padCode, int screenDirect);
    void OnRecvReboot(const char* padCode, int uType);
    void OnRecvReset(const char* padCode, int uType);
    void OnScreenshot(const char* padCode, int rotate);
    void OnReport(const char* event, const char* data);
    void OnPlayReport(const char* padCode, const char* stage, const char* padType);

    void OnRecvCopyToRemote(int padId, int result, std::chrono::steady_clock::time_point sent) {
        clipboard_note::PostAnswer({padId, result, sent});
    }
    void OnRecvDevConnected() { m_players.StartReplay(); }
    void OnShowSyncExitWarn();

private:
    // Camera, microphone and location of the main window's device reach the followers too.
    void SendToFollowers(const std::string& padCode, const channel::to_viewer::Any& message);
    void Tell(const char* padCode, const channel::to_client::Any& message) { m_play.OnRecvWndData(padCode, message); }

    GroupPlayManager& m_play;
    const std::unique_ptr<GroupWindows> m_windows;
    std::vector<PadInfo> m_members;
    base::Guarded<std::map<std::string, HWND>> m_handles;
    PlayerManger m_players;
};
