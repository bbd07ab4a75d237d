/*
 * Shows one device on one of two pages that replace each other in m_page: a form to grant it, or
 * the details of its grant. Opened by device code, the window asks the service first and
 * OnGrantInfo picks the page; opened from a listed grant, it shows the details at once. A
 * successful grant asks again and so ends on the details, while a successful cancelling reloads
 * the lists and closes the window. m_changing is true while either request is out, so that closing
 * early still gets the lists reloaded.
 */
#include "usercenter/grants/GrantWnd.h"

#include "base/ClipBoard.h"
#include "base/Text.h"
#include "base/Time.h"
#include "service/PadDataManager.h"
#include "service/api/Config.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"
#include "usercenter/grants/GrantRules.h"

namespace {

constexpr int kTipSeconds = 1;
constexpr char kDayLimitCode[] = "config_per_grant_valid_day_limit";
constexpr int kByCode = 1;

MsgBoxParam Confirmation(std::string text) {
    return {.text = std::move(text), .title = "提示", .type = MsgBoxType::Confirm, .width = 300, .height = 180};
}

void ReportShown(const char* from, GrantMode mode) {
    Json::Value params = base::JsonObject({{"from", from}});
    if (mode != GrantMode::None)
        params["authType"] = mode == GrantMode::ToAccount ? "0" : "1";
    util::Report::instance().ReportStatInfo("authsuccesspage_show", base::WriteJson(params));
}

} // namespace

GrantWnd::GrantWnd(HWND owner, const std::string& padCode) : XBaseUI(owner, "Grant/GrantWnd.xml", "GrantWnd") {
    // A code that the device list does not know leaves a default PadInfo, and the window still
    // opens.
    m_pad = PadDataManager::instance().FindByPadCode(padCode).value_or(PadInfo{});
    m_userPadId = m_pad.userPadId;
    m_daysLeft = DaysLeft(m_pad.leftOnlineTime, m_pad.expireTime, CommonUtil::GetTimeStampMs());
}

GrantWnd::GrantWnd(HWND owner, const GrantPadInfo& listed)
    : XBaseUI(owner, "Grant/GrantWnd.xml", "GrantWnd"),
      m_userPadId(listed.userPadId),
      m_listed(true),
      m_grant(listed.grant) {
    // Only the name and the code are known from the list; the grant itself came with the record,
    // so InitWnd needs no request.
    m_pad.padName = listed.userPadName;
    m_pad.padCode = listed.padCode;
}

// The replies hang on the window's token and so cannot be counted on after it closes; the flag
// stands in for them. std::exchange clears it in the same step, so the notice goes out once.
LRESULT GrantWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Closed while a grant or its cancelling is out: the lists read the grants again, whatever the service did.
    if (message == WM_DESTROY && std::exchange(m_changing, false))
        TellGrantChanged();
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void GrantWnd::TellGrantChanged() const {
    // The refresh message is meant for a grant list behind this window. When the main window is
    // the owner, the message below is enough. Both are posted, so neither receiver runs inside
    // this call.
    if (!IsOwnerMain() && IsWindow(GetParentWnd()))
        PostMessageW(GetParentWnd(), WM_PC_GRANT_LIST_REFRESH, 0, 0);
    PostToMain(WM_PC_PADS_ACTIVATED);
}

void GrantWnd::InitWnd() {
    m_page = Find<ui::CContainerUI>("vlay_show_page");
    if (m_listed) {
        ShowGrantDetail(m_pad.padName);
        ReportShown("0", m_grant.Mode());
        return;
    }
    RequestGrantInfo();
}

void GrantWnd::RequestGrantInfo() {
    ShowWaiting(true);
    api::RequestGrantInfo(m_userPadId).Send(Token(), [this](const Reply<GrantDetail>& reply) { OnGrantInfo(reply); });
}

void GrantWnd::OnGrantInfo(const Reply<GrantDetail>& reply) {
    ShowWaiting(false);
    // Three ways out: a grant with a mode shows the details; a good reply without a mode, or
    // kNotGranted, shows the form; any other failure ends with the message and leaves the page
    // empty.
    if (reply.Ok() && reply->Mode() != GrantMode::None) {
        m_grant = reply.value;
        ShowGrantDetail(m_pad.padName);
        ReportShown("1", m_grant.Mode());
        MarkTaskEndTime(true);
        return;
    }
    if (!reply.Ok() && reply.code != api::kNotGranted) {
        MarkTaskEndTime(false, reply.message);
        if (!reply.IsForPage())
            ShowMsgBox(GetHWND(), reply.message);
        return;
    }
    // The page has to be built first, because the reply to RequestDayLimit looks up edit_grant_day
    // in it.
    ShowGrantPage();
    RequestDayLimit();
    util::Report::instance().ReportStatInfo("authpage_show", "");
}

void GrantWnd::ShowGrantPage() {
    // This drops the controls of the previous page, so later code looks its controls up through
    // m_page instead of keeping pointers across pages.
    m_page->RemoveAll();
    ui::CControlUI* page = m_page->AddLayout("Grant/GrantPageUI.xml");
    page->Find("label_pad_name")->SetText(m_pad.padName);
    page->Find("label_left_time")->SetText(base::Format("%d天", m_daysLeft));
    page->Find("label_pad_code")->SetText(m_pad.padCode);
    auto* types = page->Find<ui::CComboUI>("combo_grant_type");
    types->On(ui::NotifyType::ItemSelect, [this, types] { OnGrantTypeSelected(types->GetCurSel()); });
    auto* days = page->Find<ui::CEditUI>("edit_grant_day");
    // Corrects the edit as soon as the user leaves it: 40 typed with 30 days left turns into 30.
    // The limit for a single grant is not applied here but in CheckGrantForm.
    days->On(ui::NotifyType::KillFocus, [this, days] { days->SetText(ClampGrantDays(days->GetText(), m_daysLeft)); });
    page->Find("btn_confirm")->OnClick([this] { Grant(); });
    page->Find("btn_cancel")->OnClick([this] { Close(IDOK); });
    page->Find("txt_account_agreement_code")->OnClick(OpenGrantAgreement);
}

void GrantWnd::RequestDayLimit() {
    ShowWaiting(true);
    api::RequestConfigs({kDayLimitCode}).Send(Token(), [this](const Reply<std::vector<ConfigItem>>& reply) {
        ShowWaiting(false);
        MarkTaskEndTime(true);
        // Without an answer the usual limit holds, rather than none at all.
        m_dayLimit = kDefaultGrantDayLimit;
        for (const ConfigItem& item : reply.value) {
            // A value that is not a number falls back to the default as well; an empty one is
            // passed over.
            if (item.configCode == kDayLimitCode && !item.configValue.empty())
                m_dayLimit = base::ParseNumber<int>(item.configValue).value_or(kDefaultGrantDayLimit);
        }
        m_page->Find("edit_grant_day")
            ->SetAttribute("tipvalue", m_dayLimit > 0 ? base::Format("单次授权天数不得超过%d天", m_dayLimit) : "");
        m_page->Find("edit_grant_day")->Invalidate();
    });
}

void GrantWnd::OnGrantTypeSelected(int index) {
    // The account row and the hint for codes take turns, so just one of them shows for the chosen
    // type.
    const bool byCode = index == kByCode;
    m_page->Find("vlay_warm_prompt")->SetVisible(byCode);
    m_page->Find("hlay_grant_account")->SetVisible(!byCode);
    util::Report::instance().ReportStatInfo("authpage_authtypebox_click",
                                            util::Report::MakeParam("authType", byCode ? "1" : "0"));
}

void GrantWnd::Grant() {
    const bool byCode = m_page->Find<ui::CComboUI>("combo_grant_type")->GetCurSel() == kByCode;
    const std::string account = m_page->Find("edit_grant_account")->GetText();
    const std::string days = m_page->Find("edit_grant_day")->GetText();
    // The form only holds views of `account` and `days`, which is why both are kept as local
    // strings. Without an account value the check for an empty account is skipped.
    const GrantForm form{.account = byCode ? std::nullopt : std::optional<std::string_view>(account),
                         .days = days,
                         .daysLeft = m_daysLeft,
                         .dayLimit = m_dayLimit,
                         .agreed = m_page->Find("opt_agreement_account")->IsSelected()};
    if (const auto refusal = CheckGrantForm(form))
        return ShowTip(GetHWND(), *refusal, kTipSeconds);
    const base::LifetimeToken open = Token();
    // Owned by this window, which so takes no second click while it asks.
    if (!ShowMsgBox(GetHWND(), Confirmation("授权可能会影响您的信息安全,您确定授权吗?")) || !open.Alive())
        return;
    // CheckGrantForm has already refused days that do not parse or are not above 0, so the
    // fallback is only a formality.
    const api::GrantTerms terms{.userPadId = m_userPadId,
                                .controllable = m_page->Find("opt_controllable")->IsSelected(),
                                .days = base::ParseNumber<int>(days).value_or(0)};
    ShowWaiting(true);
    // Set before the request goes out and cleared by OnGrantReply, so WM_DESTROY sees it for the
    // whole time in between.
    m_changing = true;
    (byCode ? api::RequestGrantCode(terms) : api::RequestGrantToAccount(terms, account))
        .Send(Token(), [this](const Reply<>& reply) { OnGrantReply(reply); });
}

void GrantWnd::OnGrantReply(const Reply<>& reply) {
    ShowWaiting(false);
    // Cleared before any message box, so a window closed from here on does not announce a change
    // that has already been answered.
    m_changing = false;
    if (reply.IsForPage())
        return;
    if (!reply.Ok())
        return void(ShowMsgBox(GetHWND(), reply.message));
    PostToMain(WM_PC_PADS_ACTIVATED);
    // The grant reply carries no details, so they are asked for; OnGrantInfo then replaces the
    // form with the detail page.
    RequestGrantInfo();
}

void GrantWnd::ShowGrantDetail(const std::string& padName) {
    m_page->RemoveAll();
    ui::CControlUI* page = m_page->AddLayout("Grant/BeGrantedPageUI.xml");
    page->Find("btn_cancel_grant")->OnClick([this] { CancelGrant(); });
    page->Find("btn_close_page")->OnClick([this] { Close(IDOK); });
    page->Find("label_pad_name")->SetText(padName);
    page->Find("label_grant_operate")->SetText(m_grant.grantOperate == 1 ? "可控制" : "仅观看");
    // True when the user gave this grant, false when it was received; CancelGrant words its
    // question by the same test.
    const bool given = m_grant.grantInfo.grantPadType == 1;
    ui::CControlUI* accountOrCode = page->Find("label_grant_account_or_code");
    switch (m_grant.Mode()) {
    case GrantMode::ToAccount:
        page->Find("label_grant_mode_bkimage")->SetBkImage("Grant/grant_account_bk.png");
        if (given) {
            accountOrCode->SetText("授权账号：" + m_grant.grantInfo.account);
            accountOrCode->SetAttribute("textcolor", "muted");
        }
        // Whether it has been used matters only for a code, so the row is hidden for a grant to an
        // account.
        page->Find("hlay_is_used")->SetVisible(false);
        break;
    case GrantMode::ByCode: {
        page->Find("label_grant_mode_bkimage")->SetBkImage("Grant/grant_code_bk.png");
        ui::CControlUI* code = page->Find("btn_grant_code");
        code->SetVisible(true);
        code->SetText(m_grant.grantCode.code);
        // CopyCode takes the code from m_grant at the time of the click, not from the button's
        // text.
        code->OnClick([this] { CopyCode(); });
        accountOrCode->SetText("授权码：");
        accountOrCode->SetAttribute("textcolor", "accent");
        page->Find("label_is_used")->SetText(m_grant.grantCode.usingState == 1 ? "已使用" : "未使用");
        // A code shows an account only to the one who gave it, and only when the record names one.
        const bool showAccount = given && !m_grant.grantInfo.account.empty();
        page->Find("hlay_grant_account")->SetVisible(showAccount);
        page->Find("label_grant_account")->SetText(m_grant.grantInfo.account);
        break;
    }
    case GrantMode::None:
        // Leaves before the mode and expiry labels, which then keep what the layout gave them.
        return;
    }
    page->Find("label_grant_mode")->SetText(GrantModeText(m_grant.Mode()));
    page->Find("label_expiretime")->SetText(GrantExpiry(m_grant));
}

void GrantWnd::CopyCode() {
    const bool copied = util::ClipBoard::SetClipBoardText(GetHWND(), m_grant.grantCode.code);
    ShowTip(GetHWND(), copied ? "复制成功" : "复制失败", kTipSeconds);
}

void GrantWnd::CancelGrant() {
    const bool given = m_grant.grantInfo.grantPadType == 1;
    // The question box lets other messages through, so the window is tested again before anything
    // is reported or sent.
    const base::LifetimeToken open = Token();
    if (!ShowMsgBox(GetHWND(), Confirmation(given ? "取消后被授权方将无法控制此云手机，是否确定取消授权?"
                                                  : "取消后您将无法控制此云手机，是否确定取消授权?")) ||
        !open.Alive())
        return;
    util::Report::instance().ReportStatInfo(
        given ? "cancelgrantdialog_confirmbtn_click" : "cancelautheddialog_confirmbtn_click", "");
    ShowWaiting(true);
    // From here until the reply, closing the window makes HandleMessage tell the lists.
    m_changing = true;
    api::RequestCancelGrant(m_userPadId, m_grant).Send(Token(), [this](const Reply<>& reply) {
        ShowWaiting(false);
        // Reset before the success path calls TellGrantChanged, so that the Close after it does
        // not send the same notice again through WM_DESTROY.
        m_changing = false;
        if (reply.IsForPage())
            return;
        if (!reply.Ok())
            return void(ShowMsgBox(GetHWND(), reply.message));
        const base::LifetimeToken open = Token();
        ShowMsgBox(GetHWND(), "取消授权成功");
        TellGrantChanged();
        if (open.Alive())
            Close(IDOK);
    });
}

bool GrantWnd::IsOwnerMain() const {
    return GetParentWnd() == CPageManage::instance().GetPageHwnd(PageId::Main);
}
