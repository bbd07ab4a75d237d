// What the settings window asks of the rest of the client, as client/app hands it out. What is left empty is not
// offered. UI thread.
#pragma once

#include "base/Singleton.h"
#include "service/api/Account.h"

#include <functional>
#include <vector>

struct SettingsFeatures : vokt::singleton<SettingsFeatures> {
    // Modal; the machines in the order to show.
    std::function<void(HWND owner, const std::vector<LoginDeviceInfo>& machines)> showMachines;
    // The hot keys have changed: the play windows show the new ones.
    std::function<void()> hotKeysChanged;
};
