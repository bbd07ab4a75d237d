/*
 * Loads the wallet's movements and shows exactly one of four layouts: loading, rows, empty or
 * failed. LoadRecords clears the list and sends the request, OnRecords fills the rows, and Show
 * switches the layouts. The retry button starts the same path again.
 */
#include "commerce/wallet/PayRecordUI.h"

#include "base/Text.h"
#include "base/Time.h"
#include "commerce/wallet/PayFlow.h"
#include "shell/Tips.h"

namespace {

constexpr int kFailureTipSeconds = 1;

} // namespace

std::string PayRecordTime(std::string_view createTime) {
    // Text that is no number counts as 0 and shows as the start of 1970.
    return util::time::FormatTime(base::ParseNumber<int64_t>(createTime).value_or(0), "%Y/%m/%d %H:%M:%S");
}

PayRecordUI::PayRecordUI() : UControlBase("Wallet/PayRecordUI.xml") {}

void PayRecordUI::InitPage() {
    m_list = Find<ui::CListUI>("record_pay_list");
    Find("failed_record_pay_layout")->Find("btn_retry")->OnClick([this] { LoadRecords(); });
}

void PayRecordUI::LoadRecords() {
    // Drops the reply of an earlier load, which would otherwise add its rows to the same list a
    // second time.
    m_load.Renew();
    m_list->RemoveAll();
    Show(Shown::Loading);
    api::RequestWalletRecords().Send(m_load, [this](const Reply<PayRecordList>& reply) { OnRecords(reply); });
}

void PayRecordUI::OnRecords(const Reply<PayRecordList>& reply) {
    if (!reply.Ok()) {
        Show(Shown::Failed);
        // The failed layout shows in either case; the tip is added only when IsForPage is false.
        if (!reply.IsForPage())
            ShowTip(GetManager()->GetPaintWindow(), "获取数据失败!", kFailureTipSeconds);
        return;
    }
    for (const PayRecordItem& record : reply->walletRecords) {
        ui::CControlUI* row = m_list->AddLayout("Wallet/pay_record_item.xml");
        row->Find("type_label")->SetText(record.recordTypeName);
        row->Find("time_label")->SetText(PayRecordTime(record.createTime));
        ui::CControlUI* money = row->Find("money_label");
        money->SetText(FenText(record.changeAmount));
        // A change of 0 is coloured as a success.
        money->SetAttribute("textcolor", record.changeAmount < 0 ? "danger" : "success");
    }
    Show(reply->walletRecords.empty() ? Shown::Empty : Shown::Rows);
}

void PayRecordUI::Show(Shown shown) {
    Find("record_pay_layout")->SetVisible(shown == Shown::Rows);
    Find("null_record_pay_layout")->SetVisible(shown == Shown::Empty);
    Find("failed_record_pay_layout")->SetVisible(shown == Shown::Failed);
    Find("loading_record_label")->SetVisible(shown == Shown::Loading);
}
