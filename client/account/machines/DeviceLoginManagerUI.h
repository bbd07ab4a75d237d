// Lists the computers that the account has logged in on, and has the service forget one. UI thread.
#pragma once

#include "service/api/Account.h"
#include "shell/WindowBaseUI.h"

class CDeviceLoginManagerUI final : public XBaseUI {
public:
    explicit CDeviceLoginManagerUI(HWND owner)
        : XBaseUI(owner, "DeviceUI/DeviceLoginManger.xml", "CDeviceLoginManagerUI") {}

    // Before DoModal, in the order of the rows.
    void AddDeviceItem(const LoginDeviceInfo& machine);

private:
    void RequestRemoveDevice(const std::string& machineUnique, ui::CControlUI* row);
};
