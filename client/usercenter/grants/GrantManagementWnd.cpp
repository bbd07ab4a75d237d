/*
 * Runs a window of three tabs: one redeems a code, two list grants. A change of tab, the refresh
 * button and WM_PC_GRANT_LIST_REFRESH all go through OnTabSelected, which reports the page and, on
 * a list tab, requests that list. List replies hang on m_listRequest, while the redeem reply hangs
 * on the window's own token, so changing tabs does not drop it. A row's button opens GrantWnd on
 * top, and that window posts the refresh message back once a grant is cancelled.
 */
#include "usercenter/grants/GrantManagementWnd.h"

#include "base/Process.h"
#include "service/Interface.h"
#include "service/api/Login.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"
#include "usercenter/grants/GrantRules.h"
#include "usercenter/grants/GrantWnd.h"

namespace {

constexpr int kTipSeconds = 1;
constexpr char kAgreementPath[] = "/termofservice/accredit.htm";

void ReportPage(int tab) {
    util::Report::instance().ReportStatInfo("authmgmtpage_show",
                                            util::Report::MakeParam("pageType", std::to_string(tab)));
}

} // namespace

void OpenGrantAgreement() {
    base::OpenLink(util::Interface::GetBaseUrl(ServiceBase::Site) + kAgreementPath);
}

GrantManagementWnd::GrantManagementWnd(HWND owner)
    : XBaseUI(owner, "Grant/GrantManagementWnd.xml", "GrantManagementWnd") {}

GrantManagementWnd::~GrantManagementWnd() = default;

void GrantManagementWnd::InitWnd() {
    m_tabs = Find<ui::CTabLayoutUI>("tab_manage_type");
    m_pictureRow = Find("hlay_image_code");
    // Made here and not in the constructor, because it needs a button from the layout.
    m_picture.emplace(Find("btn_image_verify"), [] { return api::RequestPictureCode(picture_type::kRedeemGrant); });
    m_tabs->On(ui::NotifyType::TabSelect, [this] { OnTabSelected(m_tabs->GetCurSel()); });
    Find("btn_refresh_list")->OnClick([this] { OnTabSelected(m_tabs->GetCurSel()); });
    Find("btn_confirm")->OnClick([this] { Redeem(); });
    Find("btn_cancel")->OnClick([this] { Close(IDOK); });
    Find("txt_grant_agreement")->OnClick(OpenGrantAgreement);
    ReportPage(kRedeem);
    MarkTaskEndTime(true);
}

LRESULT GrantManagementWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PC_GRANT_LIST_REFRESH) {
        // On the redeem tab this only reports the page again; no list is requested.
        OnTabSelected(m_tabs->GetCurSel());
        return 0;
    }
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void GrantManagementWnd::OnTabSelected(int tab) {
    Find("btn_refresh_list")->SetVisible(tab != kRedeem);
    ReportPage(tab);
    if (tab == kGiven)
        RequestGrantList(api::GrantListKind::Given);
    else if (tab == kReceived)
        RequestGrantList(api::GrantListKind::Received);
}

void GrantManagementWnd::RequestGrantList(api::GrantListKind kind) {
    // Both lists are emptied, whichever is asked for, because ShowGrantList only appends: rows
    // left over would appear twice after a refresh.
    for (const char* name : {"list_has_granted", "list_be_granted"})
        Find<ui::CListUI>(name)->RemoveAll();
    // Must come before Send, which ties the new request to the renewed lifetime. Otherwise two
    // quick clicks on refresh could let both replies add their rows.
    m_listRequest.Renew();
    ShowWaiting(true);
    api::RequestGrantList(kind).Send(m_listRequest,
                                     [this, kind](const Reply<GrantList>& reply) { ShowGrantList(kind, reply); });
}

void GrantManagementWnd::ShowGrantList(api::GrantListKind kind, const Reply<GrantList>& reply) {
    ShowWaiting(false);
    if (!reply.Ok()) {
        if (!reply.IsForPage())
            ShowMsgBox(GetHWND(), reply.message);
        return;
    }
    auto* list = Find<ui::CListUI>(kind == api::GrantListKind::Given ? "list_has_granted" : "list_be_granted");
    // The column header shows only above real rows; an empty list gets a placeholder layout
    // instead.
    list->GetHeader()->SetVisible(!reply->grantList.empty());
    for (const GrantPadInfo& grant : reply->grantList)
        AddRow(*list, grant, kind);
    if (reply->grantList.empty())
        list->AddLayout(kind == api::GrantListKind::Given ? "Grant/has_granted_empty.xml"
                                                          : "Grant/be_granted_empty.xml");
}

void GrantManagementWnd::AddRow(ui::CListUI& list, const GrantPadInfo& grant, api::GrantListKind kind) {
    ui::CControlUI* row = list.AddLayout("Grant/grant_info_item.xml");
    row->Find("label_pad_name")->SetText(grant.userPadName);
    const GrantMode mode = grant.grant.Mode();
    if (mode != GrantMode::None) {
        row->Find("label_grant_mode")->SetText(GrantModeText(mode));
        row->Find("label_left_time")->SetText(GrantExpiry(grant.grant));
    }
    // Each row opens its own record, also when two name the same device.
    row->Find("btn_manange")->OnClick([this, grant, kind] {
        Json::Value params =
            base::JsonObject({{"name", grant.userPadName}, {"expirationDate", GrantExpiry(grant.grant)}});
        // "0" is a grant to an account and "1" a grant by code; the field is left out when the
        // record has neither mode.
        if (grant.grant.Mode() != GrantMode::None)
            params["authType"] = grant.grant.Mode() == GrantMode::ToAccount ? "0" : "1";
        util::Report::instance().ReportStatInfo(kind == api::GrantListKind::Given ? "authmgmtpage_grantmgmtbtn_click"
                                                                                  : "authmgmtpage_authedmgmtbtn_click",
                                                base::WriteJson(params));
        GrantWnd(GetHWND(), grant).DoModal();
    });
}

void GrantManagementWnd::Redeem() {
    const std::string code = Find("edit_grant_code")->GetText();
    const std::string picture = Find("edit_image_code")->GetText();
    // The picture code is asked for only while its row is visible, which OnRedeemReply decides.
    // The tip names the first check that fails, and nothing is sent.
    if (const auto refusal =
            CheckRedeemForm(Find("opt_agreement_account")->IsSelected(), code, m_pictureRow->IsVisible(), picture))
        return ShowTip(GetHWND(), *refusal, kTipSeconds);
    // Messages are still handled while the box is up, so this window may be gone when it returns.
    // The token is taken beforehand and tested before any member is used again.
    const base::LifetimeToken open = Token();
    const bool confirmed = ShowMsgBox(GetHWND(), {.text = "授权可能会影响您的信息安全,您确定授权吗?",
                                                  .title = "提示",
                                                  .type = MsgBoxType::Confirm,
                                                  .width = 300,
                                                  .height = 180});
    if (!confirmed || !open.Alive())
        return;
    ShowWaiting(true);
    // `code` and `picture` were read before the box, so what is sent is the text that passed the
    // checks.
    api::RequestRedeemGrantCode(code, m_pictureRow->IsVisible() ? picture : std::string())
        .Send(Token(), [this](const Reply<>& reply) { OnRedeemReply(reply); });
}

void GrantManagementWnd::OnRedeemReply(const Reply<>& reply) {
    ShowWaiting(false);
    if (reply.IsForPage())
        return;
    // Read before ShowPictureRow changes it. Once the row is shown, each further failure with a
    // message for this window fetches a new picture and clears the typed code; a first failure
    // shows the row only for kGrantNeedsPictureCode. A success hides it again.
    const bool pictureShown = m_pictureRow->IsVisible();
    if (reply.Ok()) {
        ShowPictureRow(false);
        PostToMain(WM_PC_PADS_ACTIVATED);
    } else if (pictureShown || reply.code == api::kGrantNeedsPictureCode) {
        ShowPictureRow(true);
    }
    ShowMsgBox(GetHWND(), reply.Ok() ? std::string("授权成功") : reply.message);
}

void GrantManagementWnd::ShowPictureRow(bool show) {
    m_pictureRow->SetVisible(show);
    // Cleared on hiding too, so that no old text waits in the edit when the row comes back.
    Find("edit_image_code")->SetText({});
    if (show)
        m_picture->Refresh();
}
