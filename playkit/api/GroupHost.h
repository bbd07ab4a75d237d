// Turns what a play window tells its host into the callbacks of a PlayWndHandler. UI thread only.
#pragma once

#include "playkit/PlayWndHandler.h"
#include "window/PlayWnd.h"

namespace playkit {

class GroupHost final : public PlayHost {
public:
    GroupHost(PlayWndHandler& handler, PlayWnd& window) : m_handler(handler), m_window(window) {}

    void OnWndCreated(HWND window) override {
        m_handler.OnRecvOpen(m_window);
        m_handler.OnWndCreated(Code(), window);
    }
    void OnWndDestroyed(int) override {
        m_handler.OnRecvPlayStatus(Pad().padId, false);
        m_handler.OnRecvClose(Pad().padCode);
    }
    void OnPadCodeChanged() override { m_handler.OnRecvOpen(m_window); }
    void OnPlayStage(PlayStage stage) override {
        m_handler.OnPlayReport(Code(), std::to_string(static_cast<int>(stage)).c_str(), Pad().padType.c_str());
    }
    void OnControlGranted() override { m_handler.OnRecvPlayStatus(Pad().padId, true); }
    void OnRightBarState(bool shown) override { m_handler.OnRecvRightBarState(Code(), shown); }
    void OnScreenDirectChanged() override { m_handler.OnRecvScreenDirectState(Code(), Direct()); }

    void RequestSession() override { m_handler.OnRecvRefreshApassSessionId(Code()); }
    void RequestPadInfo(bool usedControlList) override { m_handler.OnReqGetPadInfo(Code(), usedControlList); }
    void RequestLoadingImage() override {}
    void RequestNeighbour(SwitchDirection) override {}
    void RequestKeyMapping() override { m_handler.OnReqKeyMapping(Code(), Pad().userPadId); }
    void SaveKeyMapping(const std::string& json) override {
        m_handler.OnSaveKeyMapping(Code(), Pad().userPadId, json.c_str());
    }
    // A group is offered no deep restart.
    void RequestRebootOptions() override {
        CMessageWindow::instance().PostTask(m_window.Token(), [this] { m_window.Toolbar().OnDeepReboot({}); });
    }

    void Reboot(const std::string&) override { m_handler.OnRecvReboot(Code(), Role()); }
    void FactoryReset() override { m_handler.OnRecvReset(Code(), Role()); }
    void TakeScreenshot(int rotation) override { m_handler.OnScreenshot(Code(), Role(), rotation); }
    void ShowClipboard() override { m_handler.OnShowClipboard(m_window.Handle(), Code(), Pad().padId, Direct()); }
    void ShowGps() override { m_handler.OnShowGps(Code()); }
    void ArrangeWindows() override { m_handler.OnRankWindows(); }
    void OpenCamera(int type, int open, int width, int height) override {
        m_handler.OnRecvOpenCamera(Code(), type, open, width, height);
    }
    void OpenMicrophone(int type, int open) override { m_handler.OnRecvOpenMicrophone(Code(), type, open); }

    int NotConnectedCount() override;
    void OnConnectCheckDone() override;
    void OnPlayStopped() override { m_handler.OnRecvPlayStatus(Pad().padId, false); }
    void OnReconnected() override;
    void OnCopyResult(int result, stream::PasteTime sent) override;
    void OnSaveWndSize() override { m_handler.OnSaveWndSize(Code(), m_window.State().rightBarExpanded); }
    void SendModeScript(int code) override { m_handler.OnRecvModeScript(code, "", "mode-script"); }

    void MirrorTouch(wire::TouchAction action, std::span<const wire::TouchPoint> points) override;
    void MirrorPadTouch(const VideoView& view, wire::TouchAction action, player::Point point) override;
    void MirrorMultPadTouch(const VideoView& view, wire::TouchAction action,
                            std::span<const player::Point> points) override;
    void MirrorKey(int action, int code) override;
    void MirrorText(std::string_view text) override;
    void MirrorClipboard(std::string_view text) override;
    void MirrorAccelerometer(float x, float y, float z) override;

private:
    void OnReport(const std::string& event, const std::string& data) override {
        m_handler.OnReport(event.c_str(), data.c_str());
    }

    const PlayPadInfo& Pad() const { return m_window.State().pad; }
    const char* Code() const { return Pad().padCode.c_str(); }
    int Direct() const { return static_cast<int>(m_window.State().screenDirect); }
    int Role() const { return m_window.State().uType; }
    bool Leads() const { return m_window.State().LeadsGroup(); }

    PlayWndHandler& m_handler;
    PlayWnd& m_window;
};

} // namespace playkit
