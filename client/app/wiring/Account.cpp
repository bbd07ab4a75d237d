// The login page, and the account windows that the main window opens.

#include <utility>
#include <vector>

#include "account/LoginUI.h"
#include "account/binding/OldUserBindPhoneUI.h"
#include "account/form/AccountRows.h"
#include "account/menu/AccountMenuFeatures.h"
#include "account/menu/PersonalDataUI.h"
#include "account/outside/AuthorisationUI.h"
#include "account/support/ContactUsUI.h"
#include "account/switching/SwitchAccountUI.h"
#include "devices/DeviceFeatures.h"
#include "main/MainFeatures.h"
#include "main/MainUI.h"
#include "shell/PageManage.h"
#include "wiring/Feature.h"

namespace {

// Looks the main window up each time, since the session may end while the switch-account window is open.
class MainSwitchHost final : public ISwitchHost {
public:
    bool ClosePlayWindows(HWND owner) override { return DeviceFeatures::instance().closeAllPlayWindows(owner); }
    bool IsMacroRunning() const override { return !DeviceFeatures::instance().isMacroIdle(); }

    ~MainSwitchHost() { Release(); }

    // The former account's windows could otherwise still send its replacements and deletions while the next
    // account logs in, and after it, with the next account's session.
    bool PrepareSwitchAccount(HWND switching) override {
        CMainUI* main = GetMainUI();
        if (!main || !main->PrepareSwitchAccount())
            return false;
        main->ResetToPadPage();
        m_held = CPageManage::instance().HoldPopups(switching);
        return true;
    }

    void ResumeAccount() override {
        Release();
        if (CMainUI* main = GetMainUI())
            main->StartTimers();
    }

    // The former account's windows close with its session.
    void ReloadForNewAccount() override {
        Release();
        if (CMainUI* main = GetMainUI())
            main->ReloadForNewAccount();
    }

private:
    void Release() { CPageManage::ReleasePopups(std::exchange(m_held, {})); }

    std::vector<HWND> m_held;
};

void ShowSwitchAccount(HWND owner) {
    MainSwitchHost host;
    SwitchAccountUI(owner, host, &AuthorisationWindows()).DoModal();
}

void PostToOwner(HWND owner, UINT message) {
    PostMessageW(owner, message, 0, 0);
}

// The main window's menus, made on first use and kept while that window lives.
struct KeptMenus {
    HWND owner = nullptr;
    std::unique_ptr<CPersonalDataUI> account;
    std::unique_ptr<ContactUsUI> contact;

    // Both are made anew for another main window.
    void Follow(HWND main) {
        if (owner != main)
            *this = {.owner = main};
    }
};

KeptMenus& Menus() {
    static KeptMenus menus;
    return menus;
}

void ShowAccountMenu(HWND owner, POINT below) {
    Menus().Follow(owner);
    std::unique_ptr<CPersonalDataUI>& menu = Menus().account;
    if (!menu || !IsWindow(menu->GetHWND()))
        menu = std::make_unique<CPersonalDataUI>(owner);
    // Buying wires its own windows, which the main window opens.
    AccountMenuFeatures& rows = AccountMenuFeatures::instance();
    const MainFeatures& main = MainFeatures::instance();
    rows.orders =
        main.showOrders ? [](HWND window) { PostToOwner(window, WM_PC_OPEN_ORDERS); } : AccountMenuFeatures::Opener();
    rows.activation = main.activation ? [](HWND window) { PostToOwner(window, WM_PC_SHOW_ACTIVATION); }
                                      : AccountMenuFeatures::Opener();
    menu->ShowAt(below);
}

void ShowContactUs(HWND owner) {
    Menus().Follow(owner);
    std::unique_ptr<ContactUsUI>& menu = Menus().contact;
    if (!menu || !IsWindow(menu->GetHWND()))
        menu = std::make_unique<ContactUsUI>(owner);
    menu->ShowAtCursor();
}

void Wire() {
    RegisterAccountControls();
    CPageManage::instance().SetPageFactory(PageId::Login,
                                           [] { return std::make_unique<CLoginUI>(&AuthorisationWindows()); });
    MainFeatures::instance().showAccountMenu = ShowAccountMenu;
    MainFeatures::instance().showContactUs = ShowContactUs;
    MainFeatures::instance().showBindPhone = RemindToBindPhone;
    AccountMenuFeatures::instance().switchAccount = ShowSwitchAccount;
}

} // namespace

const app::Feature kAccount({.wire = Wire,
                             .stop = app::Stopper{.step = app::StopStep::AccountMenus, .join = [] { Menus() = {}; }}});
