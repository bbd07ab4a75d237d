// The marks of abnormal devices with their file, and the windows that replace devices, for the main window.
// UI thread.
#pragma once

#include "devicestate/CDeviceStateUI.h"
#include "main/Companions.h"

class DeviceStates final : public DeviceStateCompanion {
public:
    explicit DeviceStates(HWND mainWindow) : m_main(mainWindow) {}
    ~DeviceStates() override;

    void StartAccount() override;
    void LeaveAccount() override;

    void ShowAndRefresh() override;
    void RequestRenewPadList() override;
    void ClearMarks() override;
    void SaveMarks() override;
    void FillMarkList() override;
    void RemoveStateRow(const std::string& padCode) override;
    void ReplaceSelectedPads(bool migrateApps) override;

private:
    const HWND m_main;
    // Lives until the main window ends; closing it only hides it.
    CDeviceStateUI* m_window = nullptr;
    base::LifetimeToken m_windowAlive;
    base::Lifetime m_lifetime;
};
