#include "main/MainComponents.h"

#include "base/ClipBoard.h"
#include "base/MessagePayload.h"
#include "service/ConfigThread.h"
#include "service/DataManager.h"
#include "service/api/User.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"

namespace {

struct Message {
    MainComponents& main;
    WPARAM wParam;
    LPARAM lParam;

    MainComponents* operator->() const { return &main; }
    HWND Window() const { return main.parts.Hwnd(); }
};

void OnSize(const Message& m) {
    ConfigThread::instance().SetMinimized(m.wParam == SIZE_MINIMIZED);
    m->chrome.ShowMaximised(IsZoomed(m.Window()));
}

void OnDevicesChanged(const Message& m) {
    // By wParam, from 1.
    static constexpr std::array kWhileMacroRuns{
        "设备正在进行宏命令，请宏命令完成后手动刷新查看新设备",
        "设备正在进行宏命令，请宏命令完成后手动刷新查看设备时长变化",
        "设备正在进行宏命令，请宏命令完成后手动刷新查看设备等级",
    };
    m->navigator.ResetToPadPage();
    if (m->parts.play->IsSyncPlaying())
        return;
    if (!m->parts.play->IsMacroRunning())
        m->parts.RefreshPadList();
    else if (m.wParam >= 1 && m.wParam <= kWhileMacroRuns.size())
        ShowMsgBox(m.Window(), kWhileMacroRuns[m.wParam - 1]);
}

void OnAbnormalChanged(const Message& m) {
    constexpr WPARAM kAllCleared = 1;
    constexpr WPARAM kOneCleared = 2;
    DeviceStateCompanion& states = *m->parts.deviceStates;
    if (m.wParam == kAllCleared)
        states.ClearMarks();
    if (const PadCountInfo count = CDataManager::instance().GetPadCountInfo(); count.padCount || count.renewalCount)
        states.RequestRenewPadList();
    if (m.wParam == kAllCleared || m.wParam == kOneCleared)
        SendMessageW(m.Window(), m.wParam == kAllCleared ? WM_PC_ABNORMAL_CLEARED : WM_PC_ABNORMAL_REMOVED, 0, 0);
    else
        states.FillMarkList();
    states.SaveMarks();
}

void OnDeviceStateText(const Message& m) {
    if (const auto padCode = base::TakeOwned<std::string>(m.wParam))
        m->parts.deviceStates->RemoveStateRow(*padCode);
}

void OnErrorText(const Message& m) {
    if (const auto text = base::TakeOwned<std::string>(m.wParam))
        ShowMsgBox(m.Window(), *text);
}

void OnUserChanged(const Message& m) {
    // The picture's address comes with the profile.
    api::RequestFindUser().Send(m->parts.window.Token(), [&main = m.main](const Reply<UserProfile>&) {
        main.chrome.ShowUser();
        api::RequestUserHeadImage().PostTo(main.parts.Hwnd());
    });
}

void OnOpenCashier(const Message& m) {
    if (const auto offer = base::TakeOwned<CashierOffer>(m.wParam))
        m->navigator.OpenOffer(*offer);
}

void OnRefreshPads(const Message& m) {
    if (m->parts.play->GetPlayWndCount() > 0)
        ShowMsgBox(m.Window(), "请先关闭播放窗口");
    else
        m->parts.RefreshPadList();
}

void OnPadsActivated(const Message& m) {
    m->jobs.OnPadsActivated();
    m->parts.RefreshPadList();
}

void OnExitProgram(const Message& m) {
    m.wParam == 1 ? m->session.OnSessionRevoked() : m->session.ReturnToLogin();
}

void OnExchangeDone(const Message& m) {
    if (m.wParam == 0)
        m->parts.Open(m->parts.features.showExchangeResult);
    if (m.Window())
        m->parts.RefreshPadList();
}

void OnGotoCashier(const Message& m) {
    if (m->navigator.ShowWebPayUI())
        m->parts.popups->ReportBuyPageAbTest();
}

void OnFreeSpeedPopClosed(const Message& m) {
    m->chrome.ShowFreeSpeedBadge(m.wParam == 0);
    if (m.wParam != 0)
        m->jobs.CancelFreeSpeedTimer();
}

// Whether the pages hear the message afterwards.
enum Flow { Pass, Stop };

struct Route {
    UINT message;
    Flow flow;
    void (*act)(const Message& m);
};

constexpr Route kRoutes[] = {
    {WM_SIZE, Pass, OnSize},
    {WM_TIMER, Pass, [](auto& m) { m->jobs.OnTimer(m.wParam); }},
    {WM_DESTROY, Pass, [](auto& m) { m->session.Finish(); }},
    // Windows may end the process once this returns: what is kept only at the end of a session is kept now.
    {WM_ENDSESSION, Pass,
     [](auto& m) {
         m->settings.SaveWindowPos();
         util::ClipBoard::instance().WriteClipBoardData();
     }},

    // The account
    {WM_PC_USER_CHANGED, Pass, OnUserChanged},
    {WM_PC_CONFIRM_LOGOUT, Stop, [](auto& m) { m->session.ConfirmLogout(); }},
    {WM_PC_RELOGIN, Stop, [](auto& m) { m->session.ReturnToLogin(); }},
    {WM_PC_EXIT_PROGRAM, Pass, OnExitProgram},
    {WM_PC_END_SESSION_THEN, Pass,
     [](auto& m) {
         if (auto then = base::TakeOwned<std::function<void()>>(m.wParam))
             m->session.ReturnToLoginThen(std::move(*then));
     }},
    {WM_PC_CLOSE_MAIN, Pass, [](auto& m) { PostMessageW(m.Window(), WM_CLOSE, 0, 0); }},

    // The devices
    {WM_PC_DEVICES_CHANGED, Stop, OnDevicesChanged},
    {WM_PC_AUTORENEW_CHANGED, Pass, [](auto& m) { m->parts.RefreshPadList(); }},
    {WM_PC_REFRESH_PADS, Pass, OnRefreshPads},
    {WM_PC_PADS_ACTIVATED, Pass, OnPadsActivated},
    {WM_PC_EXCHANGE_DONE, Pass, OnExchangeDone},
    {WM_PC_ABNORMAL_CHANGED, Pass, OnAbnormalChanged},
    {WM_PC_DEVICE_STATE_TEXT, Pass, OnDeviceStateText},
    {WM_PC_RENEW_ABNORMAL, Pass, [](auto& m) { m->parts.deviceStates->ReplaceSelectedPads(m.wParam == 1); }},
    {WM_PC_SYNC_REBOOT, Pass, [](auto& m) { m->pads.RebootSyncPads(); }},
    {WM_PC_SYNC_RESET, Pass, [](auto& m) { m->pads.ResetSyncPads(); }},
    {WM_PC_OPEN_UPLOAD, Pass, [](auto& m) { m->pads.OpenUploadWindow({}, {}); }},

    // The pages
    {WM_PC_GOTO_PAD_PAGE, Pass, [](auto& m) { m->navigator.ResetToPadPage(); }},
    {WM_PC_CASHIER_TO_PAD_LIST, Stop, [](auto& m) { m->navigator.ReturnFromCashier(); }},
    {WM_PC_CASHIER_PAY_SUCCESS, Stop, [](auto& m) { m->navigator.SetPaySuccess(true); }},
    {WM_PC_CASHIER_REFRESH, Pass, [](auto& m) { m->navigator.RefreshCashier(); }},
    {WM_PC_OPEN_CASHIER, Stop, OnOpenCashier},
    {WM_PC_SHOW_CASHIER, Pass, [](auto& m) { m->navigator.ShowWebPayUI(); }},
    {WM_PC_GOTO_CASHIER, Pass, OnGotoCashier},
    {WM_PC_GOTO_SPEED_CASHIER, Pass, [](auto& m) { m->navigator.JumpToBuyCenter(cashier::kSpeedQuery); }},
    {WM_PC_SWITCH_PLATFORM, Stop, [](auto& m) { m->navigator.OnOptionPlatForm(static_cast<BuyPlatform>(m.wParam)); }},
    {WM_PC_SHOW_ACTIVATION, Pass, [](auto& m) { m->navigator.ShowActivationCodePage(); }},
    {WM_PC_SHOW_SPEED_PAGE, Pass,
     [](auto& m) {
         m->navigator.ShowSpeedWebView({m.wParam == 1, m.lParam == 1});
     }},
    {WM_PC_CLOUD_DISK_STATE, Pass, [](auto& m) { m->navigator.OfferCloudDisk(m.wParam != 0); }},

    // Pop-ups, boxes and badges
    {WM_PC_AD_LOADED, Stop, [](auto& m) { m->popups.OnAdLoaded(static_cast<AdPlace>(m.wParam)); }},
    {WM_PC_GIFT_BOX_DATA, Pass, [](auto& m) { m->popups.OnGiftBoxData(m.wParam, m.lParam != 0); }},
    {WM_PC_FREE_SPEED_POP_CLOSED, Pass, OnFreeSpeedPopClosed},
    {WM_PC_POPUP_STATE, Pass, [](auto& m) { m->chrome.ShowMask(m.wParam == 1); }},
    {WM_PC_HIDE_SETTING_TIP, Stop, [](auto& m) { m->chrome.ShowSettingTip(false); }},
    {WM_PC_OPEN_NET_TEST, Pass, [](auto& m) { m->parts.Open(m->parts.features.showNetworkTest); }},
    {WM_PC_OPEN_ORDERS, Pass, [](auto& m) { m->parts.Open(m->parts.features.showOrders); }},
    {WM_PC_SHOW_ERROR_TEXT, Pass, OnErrorText},
    {WM_PC_NOT_READY, Pass, [](auto& m) { ShowMsgBox(m.Window(), "开发小哥正在尽快开发中，敬请期待~"); }},
    {WM_PC_BUSY_TIP, Pass, [](auto& m) { ShowTip(m.Window(), "程序正在处理中,请稍后再试!", 3); }},
};

} // namespace

bool RouteMainMessage(MainComponents& main, UINT message, WPARAM wParam, LPARAM lParam) {
    main.parts.TellCompanions([&](Companion& companion) { companion.OnMessage(message, wParam, lParam); });
    if (message == WM_CLOSE)
        return !main.session.OnClose();

    const Route* route = std::ranges::find(kRoutes, message, &Route::message);
    if (route == std::end(kRoutes))
        return false;
    route->act({main, wParam, lParam});
    return route->flow == Stop;
}
