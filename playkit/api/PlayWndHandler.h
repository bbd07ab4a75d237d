// The play library for a program that shows a group's windows in its own process: the main window (`uType` 0), whose
// input the host mirrors onto other devices, and at most one second window (1). UI thread, unless a call says
// otherwise.
#pragma once

#include "playkit/Export.h"
#include "stream/PasteAnswers.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace playkit {

class PLAYKIT_API PlayWndHandler {
public:
    // The `eventType` of a mouse touch.
    static constexpr int kMove = 9;
    static constexpr int kPress = 13;
    static constexpr int kRelease = 14;

    PlayWndHandler();
    PlayWndHandler(const PlayWndHandler&) = delete;
    PlayWndHandler& operator=(const PlayWndHandler&) = delete;

    // The windows' events and requests. Their order is fixed between the library and its hosts.
    virtual ~PlayWndHandler();
    virtual void OnSendTouchEvent(int action, int count, int* xs, int* ys, int* pressures) = 0;
    virtual void OnSendPadTouchEvent(int videoWidth, int videoHeight, int eventType, int left, int top, int right,
                                     int bottom, int x, int y, int rotation) = 0;
    virtual void OnSendMultPadTouchEvent(int videoWidth, int videoHeight, int eventType, int left, int top, int right,
                                         int bottom, const std::vector<POINT>* points, int rotation) = 0;
    virtual void OnSendInputAccelerometer(float x, float y, float z) = 0;
    virtual void OnSendInputString(const char* text, int length) = 0;
    virtual void OnSendClipboardEvent(int padId, const char* text, int length) = 0;
    virtual void OnRecvModeScript(int code, const char* text, const char* tag) = 0;
    virtual void OnRecvOpenCamera(const char* padCode, int type, int open, int width, int height) = 0;
    virtual void OnRecvOpenMicrophone(const char* padCode, int type, int open) = 0;
    virtual void OnSendKeyEvent(int action, int key) = 0;
    virtual void GetNotConnectDevCnt(int* count) = 0;
    virtual void OnRecvNotConnectDevCnt(int count) = 0;
    virtual void OnRecvPlayStatus(int padId, bool playing) = 0;
    virtual void OnShowClipboard(HWND window, const char* padCode, int padId, int screenDirect) = 0;
    virtual void OnShowGps(const char* padCode) = 0;
    // `sent` tells which paste the result is for (stream/PasteAnswers.h).
    virtual void OnRecvCopyToRemote(int padId, int result, stream::PasteTime sent) = 0;
    virtual void OnRankWindows() = 0;
    virtual void OnRecvRefreshApassSessionId(const char* padCode) = 0;
    virtual void OnRecvGroupControl(int padId) = 0;
    virtual void OnRecvDevConnected(const char* padCode) = 0;
    virtual void OnSaveWndSize(const char* padCode, int rightBarExpanded) = 0;
    virtual void OnReqKeyMapping(const char* padCode, int userPadId) = 0;
    virtual void OnSaveKeyMapping(const char* padCode, int userPadId, const char* json) = 0;
    virtual void OnReqGetPadInfo(const char* padCode, bool usedControlList) = 0;
    virtual void OnRecvRightBarState(const char* padCode, int state) = 0;
    virtual void OnRecvScreenDirectState(const char* padCode, int screenDirect) = 0;
    virtual void OnRecvReboot(const char* padCode, int uType) = 0;
    virtual void OnRecvReset(const char* padCode, int uType) = 0;
    virtual void OnScreenshot(const char* padCode, int uType, int rotate) = 0;
    virtual void OnReport(const char* event, const char* data) = 0;
    virtual void OnPlayReport(const char* padCode, const char* stage, const char* padType) = 0;
    virtual int GetIconId() = 0;
    virtual void OnWndCreated(const char* padCode, HWND window) = 0;
    virtual void OnWndDestroyed(const char* padCode) = 0;
    virtual void OnReplacePadCode(const char* oldPadCode, const char* newPadCode) = 0;
    virtual void OnRecvSyncPadRemoved(int padId) = 0;
    virtual void OnShowSyncExitWarn() = 0;

    // Opens a window, or gives the second window another device. The window kit must have its instance and its
    // resource path already.
    void Play(const std::map<std::string, std::string>& params);
    // Closes the main window, and with it the second.
    void ExitSync();
    // For the program's end, when no message is dispatched any more.
    void DestroyWindows();

    // The rest serves any thread, and does nothing for a device without a window.

    int GetAmount() const;
    // -1 without such a window.
    int GetMainPlayPadId() const;
    int GetSecondPlayPadId() const;
    // `out` stays as it is without such a window.
    void GetMainPlayPadCode(std::string& out) const;
    void GetSecondPlayPadCode(std::string& out) const;
    // The device has a window; with `activate`, that window is also restored and raised (UI thread only then).
    bool IsExit(int padId, bool activate);
    bool IsExitDev(int padId) const;
    // The device's window has a connected session.
    bool IsDevConnected(int padId) const;

    // Straight to the device.
    void MainSendClipboardEvent(const char* padCode, const std::string& text);
    void MainSendInputLocation(const char* padCode, float longitude, float latitude);
    void MainSendVideo(const char* padCode, int kind, const char* data, int length);
    void MainSendAudio(const char* padCode, int kind, const char* data, int length);

    // Done later, on the UI thread.
    void MainShowShutcutWaiting(const char* padCode);
    void MainRecvSendUpdateDirImg(const char* padCode, int value);
    void MainUpdateApassSessionIdInfo(const char* padCode, const std::string& json);
    void MainSendScreenshotClick(const char* padCode);
    void MainOnRecvReloadToopBar(const char* padCode);
    void MainGetPadInfo(const char* padCode, const std::string& json);
    void MainListKeyMapping(const char* padCode, const std::string& json);
    void MainSwitchKeyMapping(const char* padCode);
    void MainSaveKeyMapping(const char* padCode, int result);
    void MainUpdateSwitchDevBtnToolTip(const char* padCode, const std::string& json);
    void MainCheckDevConnectAll(int count);

private:
    friend class GroupHost;
    struct Windows;

    void OnRecvOpen(class PlayWnd& window);
    void OnRecvClose(const std::string& padCode);

    std::unique_ptr<Windows> m_windows;
    bool m_bClosingAll = false;
};

} // namespace playkit
