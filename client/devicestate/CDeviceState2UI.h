// The progress of one replacement run: the devices are replaced one after the other, and each row shows the
// service's answer for its device. Modal; its replies end with it. UI thread.
#pragma once

#include "devicestate/CDeviceStateUI.h"

class CDeviceState2UI final : public XBaseUI {
public:
    explicit CDeviceState2UI(HWND owner)
        : XBaseUI(owner, "Main/device_state2_ui.xml", "DeviceState2UI"), m_owner(owner) {
        SetWindowTitle("更换云手机");
    }

    // Lists the devices, then replaces the first. The window must exist.
    void Start(std::deque<PadToReplace> pads, bool migrateApps);

private:
    void InitWnd() override;
    void SetRow(const std::string& padCode, const std::string& name, const std::string& state, bool failed = false);
    void RenewalDevice(const std::string& padCode);

    const HWND m_owner;
    std::deque<PadToReplace> m_queue;
    bool m_migrateApps = false;
};
