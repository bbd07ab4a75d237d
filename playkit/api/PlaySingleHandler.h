// The play library for a program that shows exactly one play window. The host derives from this class and calls, on
// its UI thread: InitUI, InitSdk, Play, MessageLoop, DeInitSdk.
#pragma once

#include "playkit/Export.h"

#include <map>
#include <memory>
#include <string>

#include <windows.h>

namespace playkit {

class WindowLink;

class PLAYKIT_API PlaySingleHandler {
public:
    PlaySingleHandler();
    PlaySingleHandler(const PlaySingleHandler&) = delete;
    PlaySingleHandler& operator=(const PlaySingleHandler&) = delete;

    // The window's events and requests, on the UI thread. Their order is fixed between the library and its hosts,
    // which is why the four that the library never raises stay.
    virtual ~PlaySingleHandler();
    virtual void OnWndCreated(const char* padCode, HWND window) = 0;
    // `closeReason` is the wParam of the WM_CLOSE that ended the window; 0 when the window closed itself.
    virtual void OnWndDestroyed(const char* padCode, int closeReason) = 0;
    virtual void OnRecvRefreshApassSessionId(const char* padCode) = 0;
    virtual void OnScreenshot(const char* padCode, int rotate) = 0;
    virtual void OnShowClipboard(HWND window, const char* padCode, int padId, int screenDirect) = 0;
    virtual void OnShowGps(const char* padCode) = 0;
    virtual void OnReqKeyMapping(const char* padCode, int userPadId) = 0;
    virtual void OnSaveKeyMapping(const char* padCode, const char* json) = 0;
    virtual void OnReserved() = 0; // never raised
    virtual void OnReqGetPadInfo(const char* padCode, bool usedControlList) = 0;
    virtual void OnRecvOpenMicrophone(const char* padCode, int type, int open) = 0;
    virtual void OnRecvOpenCamera(const char* padCode, int type, int open, int width, int height) = 0;
    virtual void OnNextPadCodeOK(const char* padCode) = 0; // never raised
    virtual void OnSwitchNextDev(const char* padCode, int direction) = 0;
    virtual void OnSaveWndSize(const char* padCode, int rightBarExpanded) = 0; // never raised
    virtual void OnRecvReboot(int padId) = 0;
    virtual void OnDeepReboot(const char* padCode, const char* data) = 0;
    virtual void OnRecvReset(const char* padCode) = 0;
    virtual void OnScreenshotDefault(const char* padCode) = 0; // never raised
    virtual void OnReport(const char* event, const char* data) = 0;
    virtual void OnPlayReport(const char* padCode, const char* stage, const char* padType) = 0;
    virtual void OnLoadingProgress(const char* padCode, int screenDirect) = 0;
    virtual void OnPadCodeChanged(const char* padCode) = 0;
    virtual void OnRecvRightBarState(int state) = 0;
    virtual void OnRecvScreenDirectState(int screenDirect) = 0;
    virtual void OnRankWindows(const char* padCode) = 0;
    // Of an icon in the module given to InitUI.
    virtual int GetIconId() = 0;

    // Opens the window; channel/PlayParams.h has the keys.
    void Play(const std::map<std::string, std::string>& params);
    // Returns once the window has ended.
    void MessageLoop();

    // Any thread; `out` stays as it is without a window.
    void GetPadCode(std::string& out) const;

    // One line in the play log, at debug, warning and error level. Any thread, also before InitSdk.
    [[gnu::format(gnu_printf, 1, 2)]] static void SLOG(const char* format, ...);
    [[gnu::format(gnu_printf, 1, 2)]] static void SLOGW(const char* format, ...);
    [[gnu::format(gnu_printf, 1, 2)]] static void SLOGE(const char* format, ...);

    // Commands and answers for the window. Any thread may call them; they do nothing without a window. Frames go
    // straight to the device, and all else is done later, on the UI thread.
    void MainSendVideo(int kind, const char* data, int length);
    void MainSendAudio(int kind, const char* data, int length);
    void MainSwitchDev(const char* json);
    void MainListKeyMapping(const char* json);
    void MainSwitchKeyMapping();
    void MainSaveKeyMapping(int result);
    void MainOnRecvHotKeyInfo(const std::string& json);
    void MainOnRecvPadInfo(const std::string& json);
    void MainOnRecvReloadToopBar();
    void MainSetWndCnt(int count);
    void MainSetRecordCnt(int count);
    void MainSendShowShutcutWaiting();
    void MainSendScreenshotClick();
    void MainSendUpdateDirImg(int value);
    void MainOnRecvGetNextPadInfo(const char* text);
    void MainOnRecvSetMacroMode(bool on);
    void MainOnRecvSendGetIOSADBk(const char* path);
    void MainOnRecvApassSessionIdInfo(const std::string& json);
    void MainOnRecvSendTouchEvent(int action, int count, int x, int y, float pressure);
    void MainOnRecvSendKeyEvent(int action, int key);
    void MainOnRecvSendInputAccelerometer(float x, float y, float z);
    void MainOnRecvClipBoardText(const char* text);
    // Latitude first, as the channel carries it.
    void MainOnRecvSendInputLocation(float latitude, float longitude);
    void MainOnDeepReboot(const std::string& json);

protected:
    void InitUI(HINSTANCE instance);
    void InitSdk();
    void DeInitSdk();

private:
    std::shared_ptr<WindowLink> m_link;
};

} // namespace playkit
