// Play windows, between the main window and the device centre.

#include "devices/DeviceFeatures.h"
#include "devices/PadCenterUI.h"
#include "main/MainFeatures.h"
#include "play/MacroRunManager.h"
#include "play/PlayPeers.h"
#include "play/PlayStarter.h"
#include "play/PlayWndMgr.h"
#include "wiring/DeviceCentre.h"
#include "wiring/Feature.h"

namespace {

PlayWndMgr& Manager() {
    return PlayWndMgr::instance();
}

class MainWindowPlay : public PlayCompanion {
public:
    ~MainWindowPlay() override { Manager().ReportPlayWndCount(); }

    void LeaveAccount() override { Manager().CloseAllWnd(); }
    void OnMessage(UINT message, WPARAM wParam, LPARAM) override {
        if (const auto kind = message == WM_HOTKEY ? util::HotKeyManger::instance().FindKind(wParam) : std::nullopt)
            Manager().OnHotKey(*kind);
    }

    void CloseAllWnd() override { Manager().CloseAllWnd(); }
    void CloseAllPlayers() override { PlayPeers::instance().group->CloseAllPlayers(); }
    void ShowAllWnd(bool show) override { Manager().ShowAllWnd(show); }
    void SetAllWndTopMost(bool topMost) override { Manager().SetAllWndTopMost(topMost); }
    int GetPlayWndCount() const override { return Manager().GetPlayWndCount(); }
    bool IsSyncPlaying() const override { return PlayPeers::instance().group->SyncTarget() != nullptr; }
    bool IsMacroRunning() const override { return !MacroRunManager::instance().IsIdle(); }
    std::vector<int> GetGroupUserPadIds() const override { return PlayPeers::instance().group->GetGroupUserPadIds(); }
};

// A viewer's last messages can come when the main window has gone.
class DeviceCentre : public PlayDeviceList {
public:
    std::vector<PadInfo> GetSelectedPads() const override {
        const PadCenterUI* page = app::DeviceCentre();
        return page ? page->GetSelectedPads() : std::vector<PadInfo>();
    }
    int GetNextPadId(int padId, bool previous) const override {
        const PadCenterUI* page = app::DeviceCentre();
        return page ? page->GetNextPadId(padId, previous) : -1;
    }
    void MarkPlaying(int padId, bool playing) override {
        if (PadCenterUI* page = app::DeviceCentre())
            page->MarkPlaying(padId, playing);
    }
    void SetBusy(bool busy) override {
        if (PadCenterUI* page = app::DeviceCentre())
            page->SetWaiting(busy);
    }

    void CheckRestarting(const std::set<std::string>& padCodes, const std::function<void(bool)>& answer) override {
        if (PadRestarts* restarts = Restarts())
            restarts->RequestRebootStatus(padCodes,
                                          [answer](auto state) { answer(state != RestartState::Restarting); });
    }
    void RequestRebootOptions(const PadInfo& pad, const std::function<void(const std::string&)>& answer) override {
        if (PadRestarts* restarts = Restarts())
            restarts->RequestRebootOptions(pad, answer);
        else
            answer("");
    }
    void RebootPad(const PadInfo& pad, const std::string& options) override {
        if (PadRestarts* restarts = Restarts())
            restarts->RebootWithOptions(pad, options);
    }
    void ResetPad(const PadInfo& pad) override {
        if (PadRestarts* restarts = Restarts())
            restarts->FactoryReset({pad});
    }

private:
    static PadRestarts* Restarts() {
        PadCenterUI* page = app::DeviceCentre();
        return page ? &page->Restarts() : nullptr;
    }
};

void Wire() {
    PlayPeers::instance().devices = std::make_unique<DeviceCentre>();
    PlayPeers::instance().isMacroRunning = [](int padId) { return MacroRunManager::instance().IsRunning(padId); };
    MainFeatures::instance().play = [](HWND) { return std::make_unique<MainWindowPlay>(); };

    DeviceFeatures& devices = DeviceFeatures::instance();
    devices.checkAndPlayPad = [](HWND, const PadInfo& pad) { PlayStarter::CheckAndPlayPad(pad.padId); };
    devices.isPadPlaying = PlayStarter::IsPadPlaying;
    devices.playWindowCount = [] { return Manager().GetPlayWndCount(); };
    devices.closeAllPlayWindows = PlayStarter::CloseAllPlayWindows;
    devices.closePlayer = [](const PadInfo& pad) { Manager().ClosePlayer(pad.padCode); };
    devices.isMacroIdle = [] { return MacroRunManager::instance().IsIdle(); };
}

const app::Feature kPlay({.wire = Wire,
                          .stop = app::Stopper{.step = app::StopStep::PlayWindows,
                                               .ask = [] { Manager().CloseAllWnd(); },
                                               .join = [] { Manager().Stop(); }}});
// The macros that are being stopped are waited for.
const app::Feature kMacros({.stop = app::Stopper{.step = app::StopStep::Macros,
                                                 .join = [] { MacroRunManager::instance().Stop(); }}});

} // namespace
