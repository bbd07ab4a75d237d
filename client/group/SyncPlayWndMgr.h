// One group: hosts its play windows inside the client, and mirrors the main window's input onto the devices that
// follow. To the play manager its windows look like viewers. UI thread, except for Send.
#pragma once

#include "group/PlayerManger.h"
#include "play/PlayTarget.h"
#include "playkit/PlayWndHandler.h"
#include "shell/ClipboardNoteWindow.h"
#include "shell/WindowMessages.h"

class SyncPlayWndMgr final : public playkit::PlayWndHandler, public PlayTarget {
public:
    ~SyncPlayWndMgr() override { DestroyWindows(); }

    // The devices that follow the next main window, whose own device may be among them.
    void SetMembers(std::vector<PadInfo> pads) { m_members = std::move(pads); }
    const std::vector<PadInfo>& Members() const { return m_members; }
    // Connects the members that have neither a window nor a connected player.
    void ConnectFollowers();
    PlayerManger& Players() { return m_players; }

    bool Open(const channel::PlayParams& params) override;
    bool IsReachable(const std::string& padCode) const override;
    void Send(const std::string& padCode, const channel::to_viewer::Any& message) override;
    void Close(const std::string& padCode) override;

private:
    void OnSendTouchEvent(int action, int count, int* xs, int* ys, int* pressures) override;
    void OnSendPadTouchEvent(int videoWidth, int videoHeight, int eventType, int left, int top, int right, int bottom,
                             int x, int y, int rotation) override;
    void OnSendMultPadTouchEvent(int videoWidth, int videoHeight, int eventType, int left, int top, int right,
                                 int bottom, const std::vector<POINT>* points, int rotation) override;
    void OnSendInputAccelerometer(float x, float y, float z) override { m_players.Send(group::Shake{x, y, z}); }
    void OnSendInputString(const char* text, int length) override {
        m_players.Send(group::Text{{text, text + length}});
    }
    void OnSendClipboardEvent(int, const char* text, int length) override {
        m_players.Send(group::Paste{{text, text + length}});
    }
    void OnSendKeyEvent(int action, int key) override { m_players.Send(group::Key{action, key}); }
    // Camera, microphone and location of the main window's device reach the followers too.
    void SendToFollowers(const std::string& padCode, const channel::to_viewer::Any& message);

    void GetNotConnectDevCnt(int* count) override { *count = m_players.GetNotConnectedCount(); }
    void OnRecvPlayStatus(int padId, bool playing) override;
    void OnRecvGroupControl(int) override {
        m_players.RestartSyncControl();
        ConnectFollowers();
    }
    void OnRecvSyncPadRemoved(int) override { ConnectFollowers(); }
    void OnWndCreated(const char* padCode, HWND window) override;
    void OnWndDestroyed(const char* padCode) override;
    void OnReplacePadCode(const char* oldPadCode, const char* newPadCode) override;
    int GetIconId() override;

    // What a viewer says in a message.
    void OnRecvOpenCamera(const char* padCode, int type, int open, int width, int height) override;
    void OnRecvOpenMicrophone(const char* padCode, int type, int open) override;
    void OnShowClipboard(HWND window, const char* padCode, int padId, int screenDirect) override;
    void OnShowGps(const char* padCode) override;
    void OnRankWindows() override;
    void OnRecvRefreshApassSessionId(const char* padCode) override;
    void OnSaveWndSize(const char* padCode, int rightBarExpanded) override;
    void OnReqKeyMapping(const char* padCode, int userPadId) override;
    void OnSaveKeyMapping(const char* padCode, int userPadId, const char* json) override;
    void OnReqGetPadInfo(const char* padCode, bool usedControlList) override;
    void OnRecvRightBarState(const char* padCode, int state) override;
    void OnRecvScreenDirectState(const char* padCode, int screenDirect) override;
    void OnRecvReboot(const char* padCode, int uType) override;
    void OnRecvReset(const char* padCode, int uType) override;
    void OnScreenshot(const char* padCode, int uType, int rotate) override;
    void OnReport(const char* event, const char* data) override;
    void OnPlayReport(const char* padCode, const char* stage, const char* padType) override;

    // Nothing in the client waits for these.
    void OnRecvModeScript(int, const char*, const char*) override {}
    void OnRecvNotConnectDevCnt(int) override {}
    void OnRecvCopyToRemote(int padId, int result) override {
        clipboard_note::Post(WM_PC_COPY_TO_REMOTE, static_cast<WPARAM>(result), padId);
    }
    void OnRecvDevConnected(const char*) override { m_players.StartReplay(); }
    void OnShowSyncExitWarn() override;

    std::vector<PadInfo> m_members;
    base::Guarded<std::map<std::string, HWND>> m_handles;
    PlayerManger m_players;
};
