// The activation-code page of the main window: the platform of the codes, and whether they add devices or renew the
// user's own, each on a sub-page. For renewals it fetches the user's devices grade by grade. UI thread.
#pragma once

#include "base/Lifetime.h"
#include "commerce/codes/CodeRows.h"
#include "shell/UControlBase.h"

class CAddPadUI;
class CDevicesIncreaseTimeUI;

class CActivationCodeUI final : public UControlBase {
public:
    CActivationCodeUI();

    // The platform's option's user data: "ANDROID" or "IOS".
    std::string GetSystemType();

    // WM_PC_ACTIVATION_BACK returns to adding by codes.
    void MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // After a switch of accounts: nothing of the account that left stays on the sub-pages, nor waits for it.
    void LeaveAccount();

private:
    void InitPage() override;
    void ShowAdding();
    void ShowRenewing();
    // Asks for the first grade and carries the rest along.
    void RequestGradeDevices(std::vector<int> grades);
    // The main window's overlay while devices load.
    void ShowLoading(bool loading);
    // Drops the replies of the chain under way, and the wait that they would have ended.
    void RenewChain();

    HWND m_owner = nullptr;
    ui::CTabLayoutUI* const m_tabs;
    ui::CControlUI* const m_buyOption;
    ui::CControlUI* const m_renewOption;
    CAddPadUI* m_addPage = nullptr;
    CDevicesIncreaseTimeUI* m_renewPage = nullptr;
    codes::RenewRowModel::DevicesByGrade m_devices;
    // Each choice of renewing starts a new chain of requests and drops the replies of the one before.
    base::Lifetime m_chain;
    bool m_loading = false;
};
