// The marks of abnormal devices, and the windows that replace devices.

#include "devicestate/DeviceStates.h"
#include "main/MainFeatures.h"
#include "wiring/Feature.h"

namespace {

class MainWindowDeviceStates final : public DeviceStateCompanion {
public:
    explicit MainWindowDeviceStates(HWND mainWindow) : m_states(mainWindow) {}

    void StartAccount() override { m_states.StartAccount(); }
    void LeaveAccount() override { m_states.LeaveAccount(); }

    void ShowAndRefresh() override { m_states.ShowAndRefresh(); }
    void RequestRenewPadList() override { m_states.RequestRenewPadList(); }
    void ClearMarks() override { m_states.ClearMarks(); }
    void SaveMarks() override { m_states.SaveMarks(); }
    void FillMarkList() override { m_states.FillMarkList(); }
    void RemoveStateRow(const std::string& padCode) override { m_states.RemoveStateRow(padCode); }
    void ReplaceSelectedPads(bool migrateApps) override { m_states.ReplaceSelectedPads(migrateApps); }

private:
    DeviceStates m_states;
};

} // namespace

const app::Feature kDeviceStates({.wire = [] {
    MainFeatures::instance().deviceStates = [](HWND mainWindow) {
        return std::make_unique<MainWindowDeviceStates>(mainWindow);
    };
}});
