// Turns what a play window tells its host into the callbacks of a PlaySingleHandler. UI thread only.
#pragma once

#include "channel/WindowMessages.h"
#include "playkit/PlaySingleHandler.h"
#include "playkit/WindowLink.h"
#include "window/PlayWnd.h"

namespace playkit {

class SingleHost final : public PlayHost {
public:
    SingleHost(PlaySingleHandler& handler, WindowLink& link, PlayWnd& window)
        : m_handler(handler), m_link(link), m_window(window) {}

    void OnWndCreated(HWND window) override {
        m_link.Attach(m_window);
        m_handler.OnWndCreated(Code(), window);
    }
    void OnWndDestroyed(int closeReason) override {
        m_link.Detach();
        m_handler.OnWndDestroyed(Code(), closeReason);
        PostQuitMessage(0);
    }
    void OnPadCodeChanged() override {
        m_link.Attach(m_window);
        m_handler.OnPadCodeChanged(Code());
    }
    void OnPlayStage(PlayStage stage) override {
        m_handler.OnPlayReport(Code(), std::to_string(static_cast<int>(stage)).c_str(), Pad().padType.c_str());
    }
    void OnControlGranted() override { PostToMainWindow(WM_PC_PLAYER_CONNECTED, Pad().padId); }
    void OnRightBarState(bool shown) override { m_handler.OnRecvRightBarState(shown); }
    void OnScreenDirectChanged() override { m_handler.OnRecvScreenDirectState(Direct()); }

    void RequestSession() override { m_handler.OnRecvRefreshApassSessionId(Code()); }
    void RequestPadInfo(bool usedControlList) override { m_handler.OnReqGetPadInfo(Code(), usedControlList); }
    void RequestLoadingImage() override { m_handler.OnLoadingProgress(Code(), Direct()); }
    void RequestNeighbour(SwitchDirection direction) override {
        m_handler.OnSwitchNextDev(Code(), static_cast<int>(direction));
    }
    void RequestKeyMapping() override { m_handler.OnReqKeyMapping(Code(), Pad().userPadId); }
    void SaveKeyMapping(const std::string& json) override { m_handler.OnSaveKeyMapping(Code(), json.c_str()); }
    void RequestRebootOptions() override { m_handler.OnRecvReboot(Pad().padId); }

    void Reboot(const std::string& deepRebootData) override { m_handler.OnDeepReboot(Code(), deepRebootData.c_str()); }
    void FactoryReset() override { m_handler.OnRecvReset(Code()); }
    void TakeScreenshot(int rotation) override { m_handler.OnScreenshot(Code(), rotation); }
    void ShowClipboard() override { m_handler.OnShowClipboard(m_window.Handle(), Code(), Pad().padId, Direct()); }
    void ShowGps() override { m_handler.OnShowGps(Code()); }
    void ArrangeWindows() override { m_handler.OnRankWindows(Code()); }
    void OpenCamera(int type, int open, int width, int height) override {
        m_handler.OnRecvOpenCamera(Code(), type, open, width, height);
    }
    void OpenMicrophone(int type, int open) override { m_handler.OnRecvOpenMicrophone(Code(), type, open); }

private:
    void OnReport(const std::string& event, const std::string& data) override {
        m_handler.OnReport(event.c_str(), data.c_str());
    }

    const PlayPadInfo& Pad() const { return m_window.State().pad; }
    const char* Code() const { return Pad().padCode.c_str(); }
    int Direct() const { return static_cast<int>(m_window.State().screenDirect); }

    PlaySingleHandler& m_handler;
    WindowLink& m_link;
    PlayWnd& m_window;
};

} // namespace playkit
