// The login page, and the account windows that the main window opens.

#include "account/LoginUI.h"
#include "account/binding/OldUserBindPhoneUI.h"
#include "account/form/AccountRows.h"
#include "account/menu/AccountMenuFeatures.h"
#include "account/menu/PersonalDataUI.h"
#include "account/outside/AuthorisationUI.h"
#include "account/switching/SwitchAccountUI.h"
#include "devices/DeviceFeatures.h"
#include "main/MainFeatures.h"
#include "main/MainUI.h"
#include "wiring/Feature.h"

namespace {

// Looks the main window up each time, since the session may end while the switch-account window is open.
class MainSwitchHost final : public ISwitchHost {
public:
    bool ClosePlayWindows(HWND owner) override { return DeviceFeatures::instance().closeAllPlayWindows(owner); }
    bool IsMacroRunning() const override { return !DeviceFeatures::instance().isMacroIdle(); }

    bool PrepareSwitchAccount() override {
        CMainUI* main = GetMainUI();
        if (!main || !main->PrepareSwitchAccount())
            return false;
        main->ResetToPadPage();
        return true;
    }

    void ResumeAccount() override {
        if (CMainUI* main = GetMainUI())
            main->StartTimers();
    }

    void ReloadForNewAccount() override {
        if (CMainUI* main = GetMainUI())
            main->ReloadForNewAccount();
    }
};

void ShowSwitchAccount(HWND owner) {
    MainSwitchHost host;
    SwitchAccountUI(owner, host, &AuthorisationWindows()).DoModal();
}

void PostToOwner(HWND owner, UINT message) {
    PostMessageW(owner, message, 0, 0);
}

// One menu for each main window, for as long as that window lives.
void ShowAccountMenu(HWND owner, POINT below) {
    static std::unique_ptr<CPersonalDataUI> menu;
    static HWND menuOwner = nullptr;
    if (!menu || menuOwner != owner || !IsWindow(menu->GetHWND())) {
        menu = std::make_unique<CPersonalDataUI>(owner);
        menuOwner = owner;
    }
    // Buying wires its own windows, which the main window opens.
    AccountMenuFeatures& rows = AccountMenuFeatures::instance();
    const MainFeatures& main = MainFeatures::instance();
    rows.orders =
        main.showOrders ? [](HWND window) { PostToOwner(window, WM_PC_OPEN_ORDERS); } : AccountMenuFeatures::Opener();
    rows.activation = main.activation ? [](HWND window) { PostToOwner(window, WM_PC_SHOW_ACTIVATION); }
                                      : AccountMenuFeatures::Opener();
    menu->ShowAt(below);
}

} // namespace

const app::Feature kAccount({.wire = [] {
    RegisterAccountControls();
    CPageManage::instance().SetPageFactory(PageId::Login,
                                           [] { return std::make_unique<CLoginUI>(&AuthorisationWindows()); });
    MainFeatures::instance().showAccountMenu = ShowAccountMenu;
    AccountMenuFeatures::instance().switchAccount = ShowSwitchAccount;
    MainFeatures::instance().showBindPhone = RemindToBindPhone;
}});
