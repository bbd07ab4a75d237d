// The grant windows, the network checks and the exchange of devices, behind the account menu, the device menu and the
// main window.

#include "account/menu/AccountMenuFeatures.h"
#include "devices/DeviceFeatures.h"
#include "main/MainFeatures.h"
#include "usercenter/exchange/BatchExchangeDevUI.h"
#include "usercenter/exchange/ExChangeMsgBoxUI.h"
#include "usercenter/grants/GrantManagementWnd.h"
#include "usercenter/grants/GrantWnd.h"
#include "usercenter/lossless/LosslessCancelUI.h"
#include "usercenter/network/NetDetectUI.h"
#include "usercenter/network/NetworkTestingUI.h"
#include "wiring/Feature.h"

const app::Feature kUserCentre({.wire = [] {
    AccountMenuFeatures::instance().grants = [](HWND owner) { GrantManagementWnd(owner).DoModal(); };
    DeviceFeatures& devices = DeviceFeatures::instance();
    devices.showGrant = [](HWND owner, const PadInfo& pad) { GrantWnd(owner, pad.padCode).DoModal(); };
    devices.showNetworkTest = [](HWND owner, const PadInfo&) { NetDetectUI(owner).DoModal(); };
    devices.showExchange = [](HWND owner, const PadInfo& pad) {
        BatchExchangeDevUI(owner, ExchangeMode::One, {pad}).DoModal();
    };
    devices.showBatchExchange = [](HWND owner, const std::vector<PadInfo>& pads) {
        BatchExchangeDevUI(owner, ExchangeMode::Batch, pads).DoModal();
    };
    devices.confirmLosslessCancel = [](HWND owner) {
        LosslessCancelUI box(owner);
        box.DoModal();
        return box.IsConfirmed();
    };
    MainFeatures& main = MainFeatures::instance();
    main.showNetworkTest = [](HWND owner) { CNetworkTestingUI(owner).DoModal(); };
    main.showExchangeResult = [](HWND owner) { ExChangeMsgBoxUI(owner, true).DoModal(); };
}});
