#include "main/MainComponents.h"

#include "service/CfgDtMgr.h"
#include "service/DataManager.h"
#include "service/Endpoints.h"
#include "service/api/Member.h"
#include "shell/MsgBoxes.h"

namespace {

constexpr char kSpeedSwitch[] = "config_zqv_accelerator_switch";

void OnUser(MainComponents& main, const OPERATION_DATA&) {
    CDataManager& store = CDataManager::instance();
    store.UpdateUserInfo([](UserInfo& user) {
        if (user.nickName.empty())
            user.nickName = user.userMobilePhone.empty() ? user.userEmail : user.userMobilePhone;
        if (user.account.empty())
            user.account = user.userMobilePhone;
    });
    main.chrome.ShowUser();
}

void OnConfigs(MainComponents& main, const OPERATION_DATA&) {
    const CfgDtMgr& config = CfgDtMgr::instance();
    main.chrome.ShowContact(config.GetConfigString("config_kefu_show_icon") != "1");
    if (const int days = config.GetConfigInt("config_pc_concept_auto_login_validity", -1); days >= 0)
        CDataManager::instance().Accounts().SetAutoLoginValidityDays(days);
}

void OnConfigValue(MainComponents& main, const OPERATION_DATA& record) {
    if (record.GetParam("configCode") != kSpeedSwitch)
        return;
    const bool on = CfgDtMgr::instance().GetConfigInt(kSpeedSwitch, 0) == 1;
    main.parts.popups->SetSpeedSwitch(on);
    main.navigator.OfferSpeed(on);
}

// The device centre shows what these replies have stored.
void RedrawPads(MainComponents& main, const OPERATION_DATA&) {
    if (main.parts.padCenter)
        main.parts.padCenter->ScheduleDraw();
}

void OnBatchOperation(MainComponents& main, const OPERATION_DATA& record) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 200;
    if (record.Ok())
        ShowBatchMsgBox(main.parts.Hwnd(),
                        "批量清理后台已经提交，将在1-2分钟内完成，若未正常执行请进入设备内手动操作’点击确认关闭弹窗",
                        kWidth, kHeight);
    else
        ShowMsgBox(main.parts.Hwnd(), record.message);
}

void OnSigninTask(MainComponents& main, const OPERATION_DATA& record) {
    if (!CDataManager::instance().IsSignedInToday() && Reply<SigninInfo>(record)->WantsReminder())
        main.chrome.ShowSignTip();
}

void OnPanEntrance(MainComponents& main, const OPERATION_DATA& record) {
    const CloudDiskEntrance entrance = Reply<CloudDiskEntrance>(record).value;
    main.navigator.OfferCloudDisk(entrance.panDisplayFlag);
    if (!entrance.panDisplayFlag)
        return;
    if (CloudDiskPage* page = main.parts.cloudDisk) {
        page->SetCloudDiskEntrance(entrance);
        if (record.tag == api::kLoginTag) {
            page->LoadTransferTasks();
            ReportEvent("fileuppage_button_show");
        }
    }
    main.popups.OnCloudDiskEntrance(entrance);
}

enum When { OnSuccess, Always };

struct Route {
    const Endpoint& endpoint;
    When when;
    void (*act)(MainComponents& main, const OPERATION_DATA& record);
};

// The other replies have done their work when they have filled the stores.
constexpr Route kRoutes[] = {
    {endpoint::kFindUser, OnSuccess, OnUser},
    {endpoint::kUserHeadImage, OnSuccess, [](auto& main, auto&) { main.chrome.ShowDownloadedHead(); }},
    {endpoint::kBatchOperation, Always, OnBatchOperation},
    {endpoint::kCheckSupportMac, Always, [](auto& main, auto& record) { main.pads.OnSupportMac(record); }},
    {endpoint::kExpirePadList, OnSuccess, [](auto& main, auto&) { main.jobs.OnExpiryList(); }},
    {endpoint::kExpirePadList, OnSuccess, RedrawPads},
    {endpoint::kPadStatistic, OnSuccess, RedrawPads},
    {endpoint::kConfigs, OnSuccess, OnConfigs},
    {endpoint::kConfigValue, OnSuccess, OnConfigValue},
    {endpoint::kCheckUserProtocol, Always,
     [](auto& main, auto& record) { main.popups.OnUserProtocols(Reply<UserProtocolList>(record).value); }},
    {endpoint::kUpdateMsgStatus, Always, [](auto& main, auto&) { main.parts.notices->ReloadFirstPage(); }},
    {endpoint::kPreviewUp, Always, [](auto& main, auto& record) { main.pads.OnPreviewUp(record); }},
    {endpoint::kFindSigninTask, OnSuccess, OnSigninTask},
    {endpoint::kPanEntrance, OnSuccess, OnPanEntrance},
    {endpoint::kFindFreeAccelerator, Always,
     [](auto& main, auto& record) { main.popups.OnFreeSpeed(Reply<SpeedFreePackageInfo>(record).value); }},
};

} // namespace

void RouteMainReply(MainComponents& main, const OPERATION_DATA& record) {
    if (record.IsStale() || main.session.HandleFatalCode(record) || !main.session.IsAlive() || record.IsForPage())
        return;
    for (const Route& route : kRoutes) {
        if (record.Is(route.endpoint) && (record.Ok() || route.when == Always))
            route.act(main, record);
    }
}
