#include "main/MainComponents.h"

#include "base/ScopeExit.h"
#include "main/SitePages.h"

namespace {

void OpenAccountMenu(MainComponents& main) {
    main.chrome.HideSignTip();
    ReportEvent("usrmenu_headicon_click");
    main.parts.features.showAccountMenu(main.parts.Hwnd(), main.chrome.AccountMenuCorner());
}

void ContactUs(MainComponents& main) {
    ReportEvent("padlistpage_custbtn_click");
    main.parts.Open(main.parts.features.showContactUs);
}

void Share(MainComponents&) {
    ReportEvent("padlistpage_sharebtn_click");
    OpenInvitationPage();
}

void Minimise(MainComponents& main) {
    main.settings.SaveWindowPos();
    ShowWindow(main.parts.Hwnd(), SW_MINIMIZE);
}

void ToggleMaximised(MainComponents& main) {
    main.settings.SaveWindowPos();
    ShowWindow(main.parts.Hwnd(), IsZoomed(main.parts.Hwnd()) ? SW_RESTORE : SW_SHOWMAXIMIZED);
}

struct Button {
    const char* name;
    // Null for one that acts by itself.
    void (*click)(MainComponents& main);
    bool offered = true;
};

} // namespace

void BindMainButtons(MainComponents& main) {
    const MainFeatures& features = main.parts.features;
    const Button buttons[] = {
        {"btn_header", OpenAccountMenu, !!features.showAccountMenu},
        {"btn_sign_tip", OpenAccountMenu, !!features.showAccountMenu},
        {"btn_msg", [](auto& m) { m.parts.notices->ShowNotices(); }, !!features.notices},
        {"btn_setting", OpenSettingsWindow, !!features.showSettings},
        {"btn_ad", [](auto& m) { m.popups.PrepareHomeAd(true); }},
        {"btn_min", Minimise},
        {"btn_max", ToggleMaximised},
        {"btn_close", [](auto& m) { m.session.OnCloseButton(); }},
        {"opt_buy", nullptr, !!features.buy},
        {"btn_exchange", [](auto& m) { m.parts.deviceStates->ShowAndRefresh(); }, !!features.deviceStates},
        {"btn_share", Share},
        {"btn_skip_document", [](auto&) { OpenHelpPage(); }},
        {"btn_contactus", ContactUs, !!features.showContactUs},
        {"btn_logout", [](auto& m) { m.session.ConfirmLogout(); }},
    };
    for (const Button& button : buttons) {
        ui::CControlUI* control = main.parts.window.Find(button.name);
        control->SetEnabled(button.offered);
        if (!button.offered)
            control->SetToolTip("即将推出");
        else if (button.click)
            control->OnClick([&main, click = button.click] { click(main); });
    }
}

void OpenSettingsWindow(MainComponents& main) {
    ReportEvent("padlistpage_setbtn_click");
    // A play window can ask for it while the main window is disabled behind it.
    static bool showing = false;
    if (std::exchange(showing, true))
        return;
    const base::ScopeExit closed([] { showing = false; });

    const base::LifetimeToken open = main.parts.window.Token();
    main.parts.Open(main.parts.features.showSettings);
    if (open.Alive())
        main.settings.Reload();
}
