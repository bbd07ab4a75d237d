// All that one play window tells or asks the program that shows it. Each exported host interface has an adapter
// behind this, which adds the device from the window's state, so the window never knows which host it has.
// UI thread only. No call waits: an answer comes later, as a call on the window.
#pragma once

#include "base/Json.h"
#include "model/PlayState.h"
#include "model/VideoView.h"
#include "stream/PasteAnswers.h"
#include "stream/wire/Messages.h"

#include <span>

#include <windows.h>

namespace playkit {

// The numbers go to the host, as text.
enum class PlayStage { Connecting = 1, Started = 2 };

class PlayHost {
public:
    virtual ~PlayHost() = default;

    // A usage event, with its data as compact JSON, or without any.
    void Report(const std::string& event, const Json::Value& data = {});

    // The window's life.
    virtual void OnWndCreated(HWND window) = 0;
    virtual void OnWndDestroyed(int closeReason) = 0;
    virtual void OnPadCodeChanged() = 0;
    virtual void OnPlayStage(PlayStage stage) = 0;
    virtual void OnControlGranted() = 0;
    virtual void OnRightBarState(bool shown) = 0;
    virtual void OnScreenDirectChanged() = 0;

    // Requests, each with the call that answers it.
    virtual void RequestSession() = 0;                            // OnRecvApassSessionIdInfo
    virtual void RequestPadInfo(bool usedControlList) = 0;        // OnRecvPadInfo
    virtual void RequestLoadingImage() = 0;                       // OnRecvSendGetIOSADBk, or none
    virtual void RequestNeighbour(SwitchDirection direction) = 0; // OnRecvGetNextPadInfo, then SwitchDev
    virtual void RequestKeyMapping() = 0;                         // ApplyKeyMappingList
    virtual void SaveKeyMapping(const std::string& json) = 0;     // OnKeyMappingSaved
    virtual void RequestRebootOptions() = 0;                      // OnDeepReboot, which asks the user

    // Work that the host does.
    virtual void Reboot(const std::string& deepRebootData) = 0; // empty for a plain restart
    virtual void FactoryReset() = 0;
    virtual void TakeScreenshot(int rotation) = 0;
    virtual void ShowClipboard() = 0;
    virtual void ShowGps() = 0;
    virtual void ArrangeWindows() = 0;
    virtual void OpenCamera(int type, int open, int width, int height) = 0;
    virtual void OpenMicrophone(int type, int open) = 0;

    // For a host whose windows form a group. Every window calls these; the host picks those of the leading one.
    virtual int NotConnectedCount() { return 0; }
    virtual void OnConnectCheckDone() {}
    virtual void OnPlayStopped() {}
    virtual void OnReconnected() {}
    virtual void OnCopyResult(int /*result*/, stream::PasteTime /*sent*/) {}
    virtual void OnSaveWndSize() {}
    virtual void SendModeScript(int /*code*/) {}
    virtual void MirrorTouch(wire::TouchAction, std::span<const wire::TouchPoint> /*inFrame*/) {}
    virtual void MirrorPadTouch(const VideoView&, wire::TouchAction, player::Point /*onPicture*/) {}
    virtual void MirrorMultPadTouch(const VideoView&, wire::TouchAction, std::span<const player::Point> /*onPicture*/) {
    }
    virtual void MirrorKey(int /*action*/, int /*code*/) {}
    virtual void MirrorText(std::string_view) {}
    virtual void MirrorClipboard(std::string_view) {}
    virtual void MirrorAccelerometer(float /*x*/, float /*y*/, float /*z*/) {}

protected:
    virtual void OnReport(const std::string& event, const std::string& data) = 0;
};

// Posts one of channel/WindowMessages.h to the client's main window, if there is one.
void PostToMainWindow(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

} // namespace playkit
