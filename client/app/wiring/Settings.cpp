// The settings window behind the main window's settings button, with the machine list and the play windows' hot
// keys that it reaches.

#include "account/machines/DeviceLoginManagerUI.h"
#include "main/MainFeatures.h"
#include "play/PlayWndMgr.h"
#include "settings/SettingsFeatures.h"
#include "settings/SettingsUI.h"
#include "wiring/Feature.h"

namespace {

void ShowMachines(HWND owner, const std::vector<LoginDeviceInfo>& machines) {
    CDeviceLoginManagerUI window(owner);
    for (const LoginDeviceInfo& machine : machines)
        window.AddDeviceItem(machine);
    window.DoModal();
}

} // namespace

const app::Feature kSettings({.wire = [] {
    MainFeatures::instance().showSettings = ShowSettings;
    SettingsFeatures& settings = SettingsFeatures::instance();
    settings.showMachines = ShowMachines;
    settings.hotKeysChanged = [] { PlayWndMgr::instance().SendHotKeyInfo(); };
}});
