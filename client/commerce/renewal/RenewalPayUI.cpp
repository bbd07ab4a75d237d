/*
 * Lists the contracts that the service returns and sends the request that switches one on or off.
 * LoadContracts fills m_contracts and the rows together, and a row's button leads through
 * SwitchContract and OnSwitched to ReloadContracts, which fetches the list afresh instead of
 * patching the row. Rows know their contract by its index in m_contracts, so the two must be
 * cleared and filled together. The modal dialogs on the way may outlive this window, so a lifetime
 * token is asked after each.
 */
#include "commerce/renewal/RenewalPayUI.h"

#include "base/Text.h"
#include "commerce/renewal/RenewalPayCancelUI.h"
#include "commerce/renewal/RenewalQrCodeUI.h"
#include "commerce/renewal/RenewalText.h"
#include "commerce/wallet/PayFlow.h"
#include "controls/PadGradeIcon.h"
#include "shell/PageManage.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

// Contracts of this pay type are not switched here; SwitchContract sends the user to the Android
// client instead.
constexpr int kWeChat = 2;
constexpr int kTipSeconds = 1;

// Any other status, such as one still being signed, may be switched on.
bool IsOn(const RenewalGoodsInfo& contract) {
    return contract.status == 1;
}

} // namespace

RenewalPayUI::RenewalPayUI(HWND owner, std::function<void()> changed)
    : XBaseUI(owner, "Renewal/AutoRenewalUI.xml", "RenewalPayUI"), m_changed(std::move(changed)) {
    SetWindowTitle("自动续费管理");
}

void RenewalPayUI::InitWnd() {
    m_list = Find<ui::CListUI>("renewal_list");
    // The device list hears of changes only on this way out, and only if ReloadContracts has run.
    Find("close_btn")->OnClick([this] {
        if (m_changedFlag && m_changed)
            m_changed();
        Close(0);
    });
    util::Report::instance().ReportStatInfo("renewmgmtpage_show");
    LoadContracts();
}

void RenewalPayUI::LoadContracts() {
    ShowWaiting(true);
    api::RequestContractPads().Send(m_load, [this](const Reply<RenewalGoodsInfoList>& reply) { OnContracts(reply); });
}

void RenewalPayUI::OnContracts(const Reply<RenewalGoodsInfoList>& reply) {
    ShowWaiting(false);
    // Later loads also come through here, but the opening is timed once, by the first reply,
    // whether it succeeded or not.
    if (!std::exchange(m_shownMarked, true))
        MarkTaskEndTime(reply.Ok(), reply.message);
    // A failed load leaves the rows as they are, which after ReloadContracts means an empty list.
    if (!reply.Ok()) {
        if (!reply.IsForPage())
            ShowTip(GetHWND(), reply.message, kTipSeconds);
        return;
    }
    m_contracts = reply->contracts;
    m_list->RemoveAll();
    Find("renewal_list")->SetVisible(!m_contracts.empty());
    Find("empty_layout")->SetVisible(m_contracts.empty());
    for (size_t i = 0; i < m_contracts.size(); ++i)
        AddRow(i, m_contracts[i]);
}

void RenewalPayUI::AddRow(size_t index, const RenewalGoodsInfo& contract) {
    ui::CControlUI* row = m_list->AddLayout("Renewal/AutoRenewalItem.xml");
    SetPadGradeIcon(row->Find("item_type"), contract.padGrade, contract.padType);
    row->Find("name_label")->SetText(contract.padName);
    // Time left that is no number counts as 0 and reads as expired.
    row->Find("left_time_label")->SetText(FormatLeftTime(base::ParseNumber<int64_t>(contract.leftTime).value_or(0)));
    const bool on = IsOn(contract);
    row->Find("status_label")->SetBkImage(on ? "PadViewer/renewaling.png" : "");
    ui::CControlUI* button = row->Find("renewal_btn");
    button->SetText(on ? "取消自动续费" : "开启自动续费");
    button->SetAttribute("style", on ? "secondary" : "primary");
    // Captures the index and not the contract: SwitchContract looks it up when clicked and ignores
    // one past the end.
    button->OnClick([this, index] { SwitchContract(index); });
    row->Find("server_nanme_label")->SetText(contract.goodsName);
    row->Find("server_number_label")->SetText(contract.contractNum);
    row->Find("server_date_label")->SetText(RenewalDate(contract.nextRenewalTime));
    row->Find("server_money_label")->SetText(contract.nextRenewalPriceString);
    // A pay type without a name leaves the label with the text of its layout.
    if (const std::string_view payType = PayTypeName(contract.payType); !payType.empty())
        row->Find("server_pay_type_label")->SetText(std::string(payType));
}

void RenewalPayUI::SwitchContract(size_t index) {
    if (index >= m_contracts.size())
        return;
    // A copy, because the list may be reloaded and m_contracts cleared while the dialog is open or
    // the request is under way.
    const RenewalGoodsInfo contract = m_contracts[index];
    if (contract.payType == kWeChat)
        return ShowTip(GetHWND(), "请前往安卓客户端操作！", kTipSeconds);
    const bool cancel = IsOn(contract);
    if (cancel) {
        // DoModal handles messages until the dialog closes, and this window may be destroyed
        // meanwhile; members are touched again only if the token is still alive.
        const base::LifetimeToken open = Token();
        RenewalPayCancelUI confirm(GetHWND(), contract.padName, FenText(contract.discountAmount) + "元");
        confirm.DoModal();
        if (!open.Alive() || !confirm.Confirmed())
            return;
    }
    if (contract.id.empty())
        return ShowTip(GetHWND(), "设备ID为空", kTipSeconds);
    ShowWaiting(true);
    api::RequestContractPadOperation(contract.id, cancel)
        .Send(Token(), [this, contract, cancel](const Reply<RenewalGoodsAction>& reply) {
            OnSwitched(contract, cancel, reply);
        });
    // Tells that the request was submitted, not that it succeeded; the outcome comes later in
    // OnSwitched.
    ShowTip(
        GetHWND(),
        base::Format(cancel ? "%s 设备取消自动续费申请已提交" : "%s 设备自动续费申请已提交", contract.padName.c_str()),
        kTipSeconds);
}

void RenewalPayUI::OnSwitched(const RenewalGoodsInfo& contract, bool cancel, const Reply<RenewalGoodsAction>& reply) {
    ShowWaiting(false);
    if (!reply.Ok()) {
        if (!reply.IsForPage())
            ShowTip(GetHWND(), reply.message, kTipSeconds);
        return;
    }
    // Switching on may need a signature first. The list is reloaded however the code window was
    // closed, so the service's answer decides what the row shows.
    if (!cancel && reply->needSignup) {
        const base::LifetimeToken open = Token();
        RenewalQrCodeUI(GetHWND(), reply->signupInfo, contract.id, contract.payType).DoModal();
        if (!open.Alive())
            return;
    }
    ReloadContracts();
}

void RenewalPayUI::ReloadContracts() {
    // Renewed before the new request, so that a reply still due from an earlier load cannot fill
    // the list with old contracts.
    m_load.Renew();
    m_contracts.clear();
    m_list->RemoveAll();
    LoadContracts();
    PostMessageW(GetMainHwnd(), WM_PC_CASHIER_REFRESH, 0, 0);
    m_changedFlag = true;
}
