// For a play window in the test's or bench's own process: a host that ignores it, to be overridden where needed.
#pragma once

#include "window/PlayWnd.h"

namespace test {

class QuietHost : public playkit::PlayHost {
public:
    void OnWndCreated(HWND) override {}
    void OnWndDestroyed(int) override {}
    void OnPadCodeChanged() override {}
    void OnPlayStage(playkit::PlayStage) override {}
    void OnControlGranted() override {}
    void OnRightBarState(bool) override {}
    void OnScreenDirectChanged() override {}
    void RequestSession() override {}
    void RequestPadInfo(bool) override {}
    void RequestLoadingImage() override {}
    void RequestNeighbour(playkit::SwitchDirection) override {}
    void RequestKeyMapping() override {}
    void SaveKeyMapping(const std::string&) override {}
    void RequestRebootOptions() override {}
    void Reboot(const std::string&) override {}
    void FactoryReset() override {}
    void TakeScreenshot(int) override {}
    void ShowClipboard() override {}
    void ShowGps() override {}
    void ArrangeWindows() override {}
    void OpenCamera(int, int, int, int) override {}
    void OpenMicrophone(int, int) override {}
    void OnReport(const std::string&, const std::string&) override {}
};

// On the calling thread, which must pump messages and destroy the window before the phone goes.
inline playkit::PlayWnd& OpenPlayWindow(const channel::PlayParams& params, std::unique_ptr<playkit::PlayHost> host) {
    channel::PlayParamMap map;
    std::ignore = channel::AddPlayParams(WritePlayParams(params), map);
    CMessageWindow::instance();
    playkit::PlayWnd* opened = nullptr;
    const auto makeHost = [&](playkit::PlayWnd& window) {
        opened = &window;
        return std::move(host);
    };
    playkit::PlayWnd::Open(map, makeHost, 0);
    return *opened;
}

} // namespace test
