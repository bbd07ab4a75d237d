// Hosts the viewer's play window: each of the window's events becomes a message to the client, and each of the
// client's messages a call on the window. Lives on the UI thread.
#pragma once

#include "playkit/PlaySingleHandler.h"
#include "viewer/MsgMgr.h"

namespace viewer {

class PlayMgr final : public playkit::PlaySingleHandler {
public:
    // Returns when the window has ended.
    void Run(HINSTANCE instance, const std::map<std::string, std::string>& params);

    void OnWndCreated(const char* padCode, HWND window) override;
    void OnWndDestroyed(const char* padCode, int closeReason) override;
    void OnRecvRefreshApassSessionId(const char* padCode) override;
    void OnScreenshot(const char* padCode, int rotate) override;
    void OnShowClipboard(HWND window, const char* padCode, int padId, int screenDirect) override;
    void OnShowGps(const char* padCode) override;
    void OnReqKeyMapping(const char* padCode, int userPadId) override;
    void OnSaveKeyMapping(const char* padCode, const char* json) override;
    void OnReserved() override {}
    void OnReqGetPadInfo(const char* padCode, bool usedControlList) override;
    void OnRecvOpenMicrophone(const char* padCode, int type, int open) override;
    void OnRecvOpenCamera(const char* padCode, int type, int open, int width, int height) override;
    void OnNextPadCodeOK(const char* padCode) override;
    void OnSwitchNextDev(const char* padCode, int direction) override;
    void OnSaveWndSize(const char* padCode, int rightBarExpanded) override;
    void OnRecvReboot(int padId) override;
    void OnDeepReboot(const char* padCode, const char* data) override;
    void OnRecvReset(const char* padCode) override;
    void OnScreenshotDefault(const char* padCode) override;
    void OnReport(const char* event, const char* data) override;
    void OnPlayReport(const char* padCode, const char* stage, const char* padType) override;
    void OnLoadingProgress(const char* padCode, int screenDirect) override;
    void OnPadCodeChanged(const char* padCode) override;
    void OnRecvRightBarState(int state) override;
    void OnRecvScreenDirectState(int screenDirect) override;
    void OnRankWindows(const char* padCode) override;
    int GetIconId() override;

private:
    void OpenChannel(const char* padCode);

    MsgMgr m_channel;
};

} // namespace viewer
