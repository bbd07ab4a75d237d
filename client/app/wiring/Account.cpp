// The login page, and the account windows that the main window opens.

#include "account/LoginUI.h"
#include "account/binding/OldUserBindPhoneUI.h"
#include "account/form/AccountRows.h"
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

void ShowSwitchAccount(HWND owner, POINT /*below*/) {
    MainSwitchHost host;
    SwitchAccountUI(owner, host, &AuthorisationWindows()).DoModal();
}

} // namespace

const app::Feature kAccount({.wire = [] {
    RegisterAccountControls();
    CPageManage::instance().SetPageFactory(PageId::Login,
                                           [] { return std::make_unique<CLoginUI>(&AuthorisationWindows()); });
    MainFeatures::instance().showAccountMenu = ShowSwitchAccount;
    MainFeatures::instance().showBindPhone = RemindToBindPhone;
}});
