#include "commerce/rewards/RbcRecordUI.h"

#include "base/Time.h"
#include "commerce/CursorPager.h"
#include "shell/MsgBoxes.h"
#include "telemetry/Report.h"

namespace {

constexpr int kListPage = 0;
constexpr int kEmptyPage = 1;
constexpr ui::Color kRed = 0xFFFF616A;
constexpr int kBoxWidth = 300;
constexpr int kBoxHeight = 180;

std::string RowTime(int64_t milliseconds) {
    return util::time::FormatTime(milliseconds, "%Y/%m/%d %H:%M:%S");
}

} // namespace

RbcRecordUI::RbcRecordUI(HWND mainWindow)
    : XBaseUI(mainWindow, "User/RbcRecordUI.xml", "RbcRecordUI"), m_main(mainWindow) {
    SetWindowTitle("红豆记录");
}

void RbcRecordUI::InitWnd() {
    m_list = Find<ui::CContainerUI>("list_rbc");
    m_tab = Find<ui::CTabLayoutUI>("tb_main");
    Find("btn_refresh")->OnClick([this] { Refresh(); });
    m_tab->SelectItem(kListPage);
    RequestPending();
    util::Report::instance().ReportStatInfo("page_rbc");
}

void RbcRecordUI::Refresh() {
    // A receive on its way goes on: its answer is still told.
    m_requests.Renew();
    m_recordsBusy = false;
    m_cursor = 0;
    m_list->RemoveAll();
    api::RequestFindUserAssets().PostTo(m_main);
    RequestPending();
}

void RbcRecordUI::RequestPending() {
    ShowWaiting(true);
    api::RequestRbcWaitReceiveList().Send(m_requests, [this](const Reply<WaitingRewards>& reply) { OnPending(reply); });
}

void RbcRecordUI::RequestRecords(int64_t cursor) {
    if (std::exchange(m_recordsBusy, true))
        return;
    ShowWaiting(true);
    api::RequestRbcRecords(cursor > 0 ? std::to_string(cursor) : std::string())
        .Send(m_requests, [this, cursor](const Reply<RbcPage>& reply) {
            m_recordsBusy = false;
            OnRecords(reply, cursor);
        });
}

void RbcRecordUI::OnPending(const Reply<WaitingRewards>& reply) {
    // The history comes after the pending rows whatever became of them.
    RequestRecords(0);
    const bool first = !std::exchange(m_shownMarked, true);
    if (!reply.Ok()) {
        if (first)
            MarkTaskEndTime(false, reply.message);
        return ShowError(reply.message);
    }
    for (const WaitReceivesInfo& pending : reply->waitReceives) {
        ui::CControlUI& row = AddRow(pending.reasons, "+" + std::to_string(pending.rbcNum), pending.giveTime);
        for (const char* name : {"rbc_name", "rbc_count", "rbc_time"})
            row.Find(name)->SetTextColor(kRed);
        ui::CControlUI* receive = row.Find("btn_rbc_receive");
        receive->SetVisible(true);
        receive->OnClick([this] { ReceiveRbc(); });
    }
    if (first)
        MarkTaskEndTime(true);
}

void RbcRecordUI::OnRecords(const Reply<RbcPage>& reply, int64_t sent) {
    ShowWaiting(false);
    if (!reply.Ok())
        return ShowError(reply.message);
    m_cursor = CursorAfter(sent, reply->hasNext, reply->nextCursor).value_or(0);
    for (const RbcInfo& record : reply->rbcRecords) {
        const bool spent = record.amount < 0;
        ui::CControlUI& row =
            AddRow(record.typeName, (spent ? "" : "+") + std::to_string(record.amount), record.createTime);
        if (spent)
            row.Find("rbc_count")->SetTextColor(kRed);
    }
    m_tab->SelectItem(m_list->GetCount() > 0 ? kListPage : kEmptyPage);
}

ui::CControlUI& RbcRecordUI::AddRow(const std::string& name, const std::string& count, int64_t time) {
    ui::CControlUI* row = m_list->AddLayout("User/RbcItem.xml");
    row->Find("rbc_name")->SetText(name);
    row->Find("rbc_count")->SetText(count);
    row->Find("rbc_time")->SetText(RowTime(time));
    return *row;
}

void RbcRecordUI::ReceiveRbc() {
    // One receive takes all the waiting beans: a second one before its answer would only be refused.
    if (std::exchange(m_receiving, true))
        return;
    api::RequestReceiveRbc().Send(m_receive, [this](const Reply<>& reply) {
        m_receiving = false;
        ShowWaiting(false);
        const base::LifetimeToken open = Token();
        if (!reply.IsForPage())
            ShowMsgBox(GetHWND(),
                       {.text = reply.message.empty() ? (reply.Ok() ? "领取成功" : "领取失败") : reply.message,
                        .width = kBoxWidth,
                        .height = kBoxHeight});
        if (open.Alive() && reply.Ok())
            Refresh();
    });
}

void RbcRecordUI::ShowError(const std::string& message) {
    ShowWaiting(false);
    ShowMsgBox(GetHWND(),
               {.text = message.empty() ? "获取数据失败!" : message, .width = kBoxWidth, .height = kBoxHeight});
}

LRESULT RbcRecordUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEWHEEL && m_list && m_cursor > 0 && m_list->GetScrollPos().cy > 0 &&
        m_list->IsScrolledToEnd())
        RequestRecords(m_cursor);
    return XBaseUI::HandleMessage(message, wParam, lParam);
}
