#include "usercenter/exchange/BatchExchangeDevUI.h"

#include "base/Text.h"
#include "controls/PadGradeIcon.h"
#include "controls/UrlExUI.h"
#include "service/CfgDtMgr.h"
#include "service/api/Config.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"
#include "usercenter/apps/BatchAddAppUI.h"
#include "usercenter/exchange/ExChangeMsgBoxUI.h"
#include "usercenter/exchange/ExchangeComUI.h"
#include "usercenter/exchange/ExchangeRequest.h"
#include "usercenter/exchange/UnreadableExchange.h"
#include "usercenter/lossless/LosslessConfirmUI.h"

#include <algorithm>

namespace {

constexpr char kRuleCode[] = "config_renewal_pad_rule_description";
constexpr char kReasonCode[] = "config_renewal_pad_renewal_reason";
constexpr char kContinue[] = "继续更换";
constexpr char kUnreadableExchange[] = "更换请求已提交，但未能读取更换结果。设备列表已刷新，请以列表中的云手机为准。";
constexpr int kTipSeconds = 2;
constexpr int kFallbackRules = 1;
constexpr char kReasonArrowUp[] = "file='Style/arr_up.png' dest='216,11,226,21'";
constexpr char kReasonArrowDown[] = "file='Style/arr_down.png' dest='216,11,226,21'";

const char* PlatformList(ExchangePlatform platform) {
    return platform == ExchangePlatform::Ios ? "list_ios" : "list_android";
}

void Report(const char* key, const Json::Value& params) {
    util::Report::instance().ReportStatInfo(key, base::WriteJson(params));
}

} // namespace

BatchExchangeDevUI::BatchExchangeDevUI(HWND owner, ExchangeMode mode, const std::vector<PadInfo>& pads)
    : XBaseUI(owner, "Batch/ExchangeDevUI.xml", "BatchExchangeDevUI"), m_mode(mode), m_rows(pads) {}

void BatchExchangeDevUI::InitWnd() {
    Find("btn_close1")->OnClick([this] { Close(IDCANCEL); });
    Find("btn_cancer")->OnClick([this] { Close(IDCANCEL); });
    Find("btn_exchange")->OnClick([this] { Exchange(); });
    Find("btn_add_game")->OnClick([this] { PickApps(); });
    Find("reason_btn")->OnClick([this] { PickReasons(); });
    Find("area_btn")->On(ui::NotifyType::SelectChanged, [this] {
        m_options.ToggleKeepArea();
        ShowOptionStates();
    });
    auto* all = Find<ui::COptionUI>("check_sel_all");
    all->On(ui::NotifyType::SelectChanged, [this, all] {
        m_apps.SetAll(all->IsSelected());
        ShowAppStates();
    });
    for (const char* platform : {"opt_dev_android", "opt_dev_ios"})
        Find(platform)->On(ui::NotifyType::SelectChanged, [this] { SwitchPlatform(); });
    // The mode is what the two options show once they have changed.
    for (const char* mode : {"custom_opt", "lossless_opt"})
        Find(mode)->On(ui::NotifyType::SelectChanged, [this] { RefreshModeState(); });

    Find("lossless_opt")->SetVisible(false);
    Find("lossless_tip")->SetVisible(false);
    FillRows();
    LoadReasons();
    const bool android = m_rows.FirstPlatform() == ExchangePlatform::Android;
    Find<ui::COptionUI>(android ? "opt_dev_android" : "opt_dev_ios")->SetSelectedQuietly(true);
    Find<ui::COptionUI>(android ? "opt_dev_ios" : "opt_dev_android")->SetSelectedQuietly(false);
    SwitchPlatform();
    Report("exchgpadpage_show", base::JsonObject({{"padNum", static_cast<int>(m_rows.Taken())}, {"from", From()}}));
    RequestRuleText();
    RequestInstalledApps();
}

LRESULT BatchExchangeDevUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // However it closes, the device list learns of the devices exchanged meanwhile, and of those that an exchange
    // still out may exchange.
    if (message == WM_DESTROY && (m_exchanged > 0 || m_exchanging) && !m_closedAll)
        PostToMain(WM_PC_EXCHANGE_DONE, 1);
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void BatchExchangeDevUI::FillRows() {
    for (const ExchangePlatform platform : {ExchangePlatform::Android, ExchangePlatform::Ios}) {
        auto* list = Find<ui::CContainerUI>(PlatformList(platform));
        for (const ExchangeRow& row : m_rows.Of(platform)) {
            ui::CControlUI* item = list->AddLayout("Batch/PadItem.xml");
            item->Find("lab_name")->SetText(row.padName.empty() ? row.padCode : row.padName);
            item->Find("lab_name")->SetToolTip(row.padCode);
            SetPadGradeIcon(item->Find("lab_ico"), row.padGrade, row.padType);
        }
    }
    Find("lab_sel")->SetText(std::to_string(m_rows.Taken()));
    Find("lab_total")->SetText(std::to_string(ExchangeRows::kMostRows));
}

void BatchExchangeDevUI::ShowRowStates() {
    for (const ExchangePlatform platform : {ExchangePlatform::Android, ExchangePlatform::Ios}) {
        auto* list = Find<ui::CContainerUI>(PlatformList(platform));
        const std::vector<ExchangeRow>& rows = m_rows.Of(platform);
        for (size_t i = 0; i < rows.size(); ++i) {
            ui::CControlUI* state = list->GetItemAt(static_cast<int>(i))->Find("lab_state");
            state->SetVisible(rows[i].exchanged || rows[i].failed);
            state->SetBkImage(rows[i].exchanged ? "Batch/ico-dev_succ.png" : "Batch/ico-dev_fail.png");
            state->SetToolTip(rows[i].failed ? rows[i].reason : std::string());
        }
    }
}

void BatchExchangeDevUI::LoadReasons() {
    for (const std::string& reason : base::SplitFields(CfgDtMgr::instance().GetConfigString(kReasonCode), ",")) {
        if (!reason.empty())
            m_reasons.push_back({reason, false});
    }
    Find("reason_layout")->SetVisible(!m_reasons.empty());
}

void BatchExchangeDevUI::RequestRuleText() {
    api::RequestConfigs({kRuleCode}).Send(Token(), [this](const Reply<std::vector<ConfigItem>>& reply) {
        if (!reply.Ok())
            return void(Find<ui::CTabLayoutUI>("tab_document")->SelectItem(kFallbackRules));
        for (const ConfigItem& item : reply.value) {
            if (item.configCode == kRuleCode && !item.configValue.empty())
                Find("edit_rich")->SetText(item.configValue);
        }
    });
}

void BatchExchangeDevUI::RequestInstalledApps() {
    const std::vector<int> padIds = m_rows.AndroidPadIds();
    if (padIds.empty())
        return void(MarkTaskEndTime(true));
    ShowWaiting(true);
    api::RequestInstalledApps(padIds).Send(Token(), [this](const Reply<std::vector<PadAppInfo>>& reply) {
        ShowWaiting(false);
        if (!reply.Ok()) {
            MarkTaskEndTime(false, reply.message);
            if (!reply.IsForPage())
                ShowMsgBox(GetHWND(), reply.message);
            return;
        }
        RequestOptions();
        for (const PadAppInfo& app : reply.value) {
            const size_t before = m_apps.Tiles().size();
            m_apps.AddInstalled(app.name, app.packageName, app.iconUrl);
            if (m_apps.Tiles().size() > before)
                AddAppTile(before);
        }
        ShowAppStates();
    });
}

void BatchExchangeDevUI::RequestOptions() {
    const std::string codes = m_rows.PendingCodes(ExchangePlatform::Android);
    if (codes.empty())
        return;
    ShowWaiting(true);
    api::RequestRenewalOptions(codes).Send(Token(), [this](const Reply<RenewalCdlOptInfo>& reply) {
        ShowWaiting(false);
        if (!reply.Ok())
            return void(MarkTaskEndTime(false, reply.message));
        OnOptions(reply.value);
        MarkTaskEndTime(true);
    });
}

void BatchExchangeDevUI::OnOptions(const RenewalCdlOptInfo& options) {
    m_options.Load(options);
    FillOptionRows();
    Find("lossless_opt")->SetVisible(m_options.LosslessAvailable());
    SwitchPlatform();
}

void BatchExchangeDevUI::FillOptionRows() {
    auto* systems = Find<ui::CContainerUI>("system_item_layout");
    auto* areas = Find<ui::CContainerUI>("area_item_layout");
    systems->RemoveAll();
    areas->RemoveAll();
    const RenewalCdlOptInfo& offered = m_options.Offered();
    for (size_t i = 0; i < offered.romList.size(); ++i) {
        ui::CControlUI* row = systems->AddLayout("Batch/CollecttextItem.xml");
        row->SetName("system_item_btn");
        row->SetText(offered.romList[i].padTypeName + "-" + offered.romList[i].romVersion);
        row->SetToolTip(row->GetText());
        row->OnClick([this, i] {
            m_options.ToggleSystem(i);
            ShowOptionStates();
        });
    }
    for (size_t i = 0; i < offered.areaIdcList.size(); ++i) {
        ui::CControlUI* row = areas->AddLayout("Batch/CollecttextItem.xml");
        row->SetName("area_item_btn");
        row->SetText(offered.areaIdcList[i].area);
        row->SetToolTip(offered.areaIdcList[i].area);
        row->OnClick([this, i] {
            m_options.ToggleArea(i);
            ShowOptionStates();
        });
    }
    ShowOptionStates();
}

void BatchExchangeDevUI::ShowOptionStates() {
    auto show = [](ui::CContainerUI* rows, auto chosen, auto enabled) {
        for (int i = 0; i < rows->GetCount(); ++i) {
            ui::CControlUI* row = rows->GetItemAt(i);
            row->SetSelected(chosen(static_cast<size_t>(i)));
            row->SetEnabled(enabled(static_cast<size_t>(i)));
        }
    };
    show(
        Find<ui::CContainerUI>("system_item_layout"), [this](size_t i) { return m_options.IsSystemChosen(i); },
        [this](size_t i) { return m_options.IsSystemEnabled(i); });
    show(
        Find<ui::CContainerUI>("area_item_layout"), [this](size_t i) { return m_options.IsAreaChosen(i); },
        [this](size_t i) { return m_options.IsAreaEnabled(i); });
    Find<ui::COptionUI>("area_btn")->SetSelectedQuietly(m_options.KeepsArea());
}

void BatchExchangeDevUI::AddAppTile(size_t index) {
    auto* tiles = Find<ui::CContainerUI>("tile_app");
    const AppTile& app = m_apps.Tiles()[index];
    ui::CControlUI* tile = tiles->AddLayout("Batch/GameInfoItem.xml");
    // Before the add tile, which stays last.
    tiles->SetItemIndex(tile, tiles->GetCount() - 2);
    tile->Find("lab_name")->SetText(app.name);
    tile->Find("lab_name")->SetToolTip(app.name);
    if (!app.iconUrl.empty())
        static_cast<CUrlLabelUI*>(tile->Find("lab_image"))->SetUrl(app.iconUrl);
    auto* mark = tile->Find<ui::COptionUI>("opt_sel");
    mark->On(ui::NotifyType::SelectChanged, [this, index, mark] {
        m_apps.Set(index, mark->IsSelected());
        ShowAppStates();
    });
}

void BatchExchangeDevUI::ShowAppStates() {
    auto* tiles = Find<ui::CContainerUI>("tile_app");
    for (size_t i = 0; i < m_apps.Tiles().size(); ++i)
        tiles->GetItemAt(static_cast<int>(i))
            ->Find<ui::COptionUI>("opt_sel")
            ->SetSelectedQuietly(m_apps.Tiles()[i].chosen);
    Find<ui::COptionUI>("check_sel_all")->SetSelectedQuietly(m_apps.AllChosen());
    Find("check_sel_all")->SetEnabled(!m_apps.Tiles().empty());
}

void BatchExchangeDevUI::PickApps() {
    std::vector<AppTile> picked;
    {
        BatchAddAppUI window(GetHWND());
        window.DoModal();
        for (const ChosenMarketApp& app : window.GetChosenApps())
            picked.push_back({app.app.gameAppName, app.app.packageName, app.app.gameImage, true});
    }
    if (picked.empty())
        return;
    for (size_t index : m_apps.Merge(picked))
        AddAppTile(index);
    ShowAppStates();
}

void BatchExchangeDevUI::PickReasons() {
    ui::CControlUI* button = Find("reason_btn");
    const RECT below = button->GetScreenPos();
    ExchangeComUI picker(GetHWND());
    if (!picker.CreateWnd() || !picker.Fill({below.left, below.bottom}, DivScale(below.right - below.left), m_reasons))
        return;
    const base::LifetimeToken open = Token();
    // The arrow points up while the list is open.
    button->SetBkImage(kReasonArrowUp);
    picker.DoModal();
    if (!open.Alive())
        return;
    button->SetBkImage(kReasonArrowDown);
    m_reasonText = picker.ReadChoice(m_reasons);
    button->SetText(m_reasonText.empty() ? "请选择更换原因" : m_reasonText);
    button->SetToolTip(m_reasonText);
}

ExchangePlatform BatchExchangeDevUI::Platform() const {
    return Find<ui::COptionUI>("opt_dev_ios")->IsSelected() ? ExchangePlatform::Ios : ExchangePlatform::Android;
}

void BatchExchangeDevUI::SwitchPlatform() {
    const bool android = Platform() == ExchangePlatform::Android;
    Find<ui::CTabLayoutUI>("tab_pad")->SelectItem(android ? 0 : 1);
    Find("vlay_sel_app")->SetVisible(android);
    Find("system_layout")->SetVisible(android && !m_options.Offered().romList.empty());
    Find("area_layout")->SetVisible(android && !m_options.Offered().areaIdcList.empty());
    if (!android)
        Find<ui::COptionUI>("custom_opt")->SetSelected(true);
    RefreshModeState();
}

bool BatchExchangeDevUI::IsLossless() const {
    return Find<ui::COptionUI>("lossless_opt")->IsSelected();
}

void BatchExchangeDevUI::RefreshModeState() {
    const bool available = m_options.LosslessAvailable();
    const bool android = Platform() == ExchangePlatform::Android;
    Find("lossless_tip")->SetVisible(available && IsLossless());
    Find("lossless_opt")->SetEnabled(available && android);
    Find("custom_line")->SetVisible(!IsLossless());
    Find("lossless_line")->SetVisible(IsLossless());
    // A lossless exchange moves Android data only.
    Find("opt_dev_ios")->SetEnabled(!IsLossless());
    Find("btn_exchange")->SetEnabled(IsLossless() ? available : !m_rows.Pending(Platform()).empty());
}

void BatchExchangeDevUI::Exchange() {
    ReportConfirm(IsLossless());
    if (!IsLossless())
        return SubmitExchange();
    if (!m_options.LosslessAvailable())
        return ShowTip(GetHWND(), "暂无满足迁移数据条件的云手机可供升级", kTipSeconds);
    SubmitLosslessCheck();
}

void BatchExchangeDevUI::ReportConfirm(bool lossless) const {
    if (lossless)
        return Report(
            "exchgpadpage_confirmbtn_click",
            exchange::LosslessConfirmReport(m_rows.Pending(ExchangePlatform::Android), m_mode == ExchangeMode::Batch));
    // A normal exchange reports each exchanged device with its outcome; a further attempt is reported as such.
    if (m_retrying)
        Report("exchgcfmdialog_confirmbtn_click",
               exchange::RetryConfirmReport(m_rows.Pending(Platform()), ReportContext(Platform())));
}

void BatchExchangeDevUI::ReportExchanged(ExchangePlatform platform, const RenewalInfo& result) const {
    Report("exchgpadpage_confirmbtn_click",
           exchange::ExchangedReport(m_rows.Pending(platform), result, ReportContext(platform)));
}

exchange::ReportContext BatchExchangeDevUI::ReportContext(ExchangePlatform platform) const {
    return {.from = From(),
            .android = platform == ExchangePlatform::Android,
            .packages = m_apps.Packages(),
            .areas = m_options.Areas(),
            .reasons = m_reasonText};
}

void BatchExchangeDevUI::SubmitExchange() {
    const ExchangeChoice choice{.platform = Platform(),
                                .keepDesktopApps = Find<ui::COptionUI>("opt_save_app")->IsSelected()};
    const api::ExchangeParameters parameters = ExchangeRequest(m_rows, m_options, m_apps, choice);
    if (parameters.empty())
        return;
    ShowWaiting(true);
    m_exchanging = true;
    // The reply belongs to the list that was sent, whichever the options show by then.
    api::RequestExchange(parameters)
        .Send(Token(),
              [this, platform = choice.platform](const Reply<RenewalResults>& reply) { OnExchanged(platform, reply); });
}

void BatchExchangeDevUI::OnExchanged(ExchangePlatform platform, const Reply<RenewalResults>& reply) {
    ShowWaiting(false);
    m_exchanging = false;
    if (reply.IsForPage())
        return;
    switch (ReadExchangeReply(reply.code, reply->resultPadInfos, m_rows.Pending(platform))) {
    case ExchangeReading::Refused:
        return void(ShowMsgBox(GetHWND(), reply.message.empty() ? "更换失败，请稍后重试" : reply.message));
    case ExchangeReading::Unreadable:
        return OnUnreadableExchange();
    case ExchangeReading::Read:
        break;
    }
    std::vector<std::string> failed;
    for (const RenewalInfo& result : reply->resultPadInfos) {
        if (result.result)
            ReportExchanged(platform, result);
        else
            failed.push_back(result.padCode);
    }
    if (failed.empty()) {
        m_closedAll = true;
        PostToMain(WM_PC_EXCHANGE_DONE, 0);
        return Close(IDOK);
    }
    m_exchanged += m_rows.Mark(platform, reply->resultPadInfos);
    ShowRowStates();
    m_retrying = true;
    Find("btn_exchange")->SetText(kContinue);
    RefreshModeState();
    std::string codes;
    for (const std::string& code : failed)
        codes += (codes.empty() ? "" : "\n") + code;
    ExChangeMsgBoxUI box(GetHWND(), false);
    box.SetCopyText(codes);
    box.DoModal();
}

void BatchExchangeDevUI::OnUnreadableExchange() {
    // The reload that closing would ask for again is asked for here.
    m_closedAll = true;
    EndUnreadableExchange(*this, kUnreadableExchange);
}

void BatchExchangeDevUI::SubmitLosslessCheck() {
    const ExchangePlatform platform = Platform();
    const std::string codes = m_rows.PendingCodes(platform);
    if (codes.empty())
        return ShowTip(GetHWND(), "设备信息获取失败", kTipSeconds);
    ShowWaiting(true);
    api::RequestLosslessExchange(codes, false).Send(Token(), [this, platform](const Reply<RenewalResults>& reply) {
        OnLosslessChecked(platform, reply);
    });
}

void BatchExchangeDevUI::OnLosslessChecked(ExchangePlatform platform, const Reply<RenewalResults>& reply) {
    ShowWaiting(false);
    if (reply.IsForPage())
        return;
    // The service asks for the user's word first, in its own text: every pending device goes.
    if (reply.code == api::kLosslessNeedsWait || reply.code == api::kLosslessNeedsConfirm)
        return OpenLosslessConfirm(platform, {}, reply.code == api::kLosslessNeedsWait, reply.message);
    if (!reply.Ok())
        return void(ShowMsgBox(GetHWND(), reply.message));
    std::vector<RenewalInfo> accepted;
    for (const RenewalInfo& result : reply->resultPadInfos) {
        if (result.result)
            accepted.push_back(result);
    }
    if (accepted.empty())
        return ShowTip(GetHWND(), "暂无可供无损更换云手机", kTipSeconds);
    OpenLosslessConfirm(platform, accepted, false, {});
}

void BatchExchangeDevUI::OpenLosslessConfirm(ExchangePlatform platform, const std::vector<RenewalInfo>& accepted,
                                             bool wait, const std::string& text) {
    std::vector<ExchangePadEntry> entries;
    for (const ExchangeRow* row : m_rows.Pending(platform)) {
        const bool taken =
            accepted.empty() || std::ranges::any_of(accepted, [row](const RenewalInfo& result) {
                return result.padCode == row->padCode || (result.padId > 0 && result.padId == row->padId);
            });
        if (taken)
            entries.push_back({.userPadId = row->userPadId,
                               .padId = row->padId,
                               .groupId = row->groupId,
                               .padCode = row->padCode,
                               .text = row->userCaptureControlCode});
    }
    if (entries.empty())
        return ShowTip(GetHWND(), "当前云手机不支持无损更换", kTipSeconds);
    const base::LifetimeToken open = Token();
    LosslessConfirmUI confirm(GetHWND(), wait, text, std::move(entries));
    confirm.DoModal();
    if (!open.Alive() || !confirm.IsConfirmed())
        return;
    // A second lossless exchange needs a new window.
    m_options.EndLossless();
    RefreshModeState();
    Find("btn_exchange")->SetEnabled(false);
}
