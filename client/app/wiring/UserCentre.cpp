// The grant windows and the network checks, behind the account menu, the device menu and the main window.

#include "account/menu/AccountMenuFeatures.h"
#include "devices/DeviceFeatures.h"
#include "main/MainFeatures.h"
#include "usercenter/grants/GrantManagementWnd.h"
#include "usercenter/grants/GrantWnd.h"
#include "usercenter/network/NetDetectUI.h"
#include "usercenter/network/NetworkTestingUI.h"
#include "wiring/Feature.h"

const app::Feature kUserCentre({.wire = [] {
    AccountMenuFeatures::instance().grants = [](HWND owner) { GrantManagementWnd(owner).DoModal(); };
    DeviceFeatures& devices = DeviceFeatures::instance();
    devices.showGrant = [](HWND owner, const PadInfo& pad) { GrantWnd(owner, pad.padCode).DoModal(); };
    devices.showNetworkTest = [](HWND owner, const PadInfo&) { NetDetectUI(owner).DoModal(); };
    MainFeatures::instance().showNetworkTest = [](HWND owner) { CNetworkTestingUI(owner).DoModal(); };
}});
