// The features that the main window hosts or opens, as client/app hands them out before the first window is made.
// What is left empty is not offered: its button is disabled or hidden. UI thread.
#pragma once

#include "base/Singleton.h"
#include "main/Companions.h"
#include "main/PadCenterPage.h"

struct MainFeatures : vokt::singleton<MainFeatures> {
    template <class Page>
    using PageFactory = std::function<std::unique_ptr<Page>()>;
    template <class Feature>
    using CompanionFactory = std::function<std::unique_ptr<Feature>(HWND mainWindow)>;
    using Opener = std::function<void(HWND owner)>;

    PageFactory<PadCenterPage> padCenter;
    PageFactory<SpeedPage> speed;
    PageFactory<BuyPage> buy;
    PageFactory<ActivationPage> activation;
    PageFactory<CloudDiskPage> cloudDisk;

    CompanionFactory<PlayCompanion> play;
    CompanionFactory<TrayCompanion> tray;
    CompanionFactory<PopupCompanion> popups;
    CompanionFactory<NoticeCompanion> notices;
    CompanionFactory<UploadCompanion> uploads;
    CompanionFactory<DeviceStateCompanion> deviceStates;
    CompanionFactory<RecordCompanion> records;
    // What commerce keeps for the account: the poller of data moves.
    CompanionFactory<Companion> commerce;

    // `below` is the lower left corner of the account button, on the screen.
    std::function<void(HWND owner, POINT below)> showAccountMenu;
    // False when no further pop-up should follow.
    std::function<bool(HWND owner)> showBindPhone;
    std::function<void(HWND owner, const std::string& startTime)> showPayGuide;
    // Modal.
    Opener showSettings;
    Opener showContactUs;
    Opener showNetworkTest;
    Opener showOrders;
    Opener showExchangeResult;
};
