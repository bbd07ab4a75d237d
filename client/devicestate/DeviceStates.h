// The marks of abnormal devices with their file, and the windows that replace devices, for the main window.
// UI thread.
#pragma once

#include "devicestate/CDeviceStateUI.h"

class DeviceStates final {
public:
    explicit DeviceStates(HWND mainWindow) : m_main(mainWindow) {}
    ~DeviceStates();

    void StartAccount();
    void LeaveAccount();

    void ShowAndRefresh();
    void RequestRenewPadList();
    void ClearMarks();
    void SaveMarks();
    void FillMarkList();
    void RemoveStateRow(const std::string& padCode);
    void ReplaceSelectedPads(bool migrateApps);

private:
    const HWND m_main;
    // Lives until the main window ends; closing it only hides it.
    CDeviceStateUI* m_window = nullptr;
    base::LifetimeToken m_windowAlive;
    base::Lifetime m_lifetime;
};
