/*
 * Runs the purchase window as one tab layout with three children: device orders, speed-up orders
 * and the items of one order. ShowTab switches between them, and m_tab remembers the page shown.
 * The pages reach back through the callbacks that InitWnd gives them: opening an order leads to
 * OpenDetail, deleting one to Confirm and then SendDelete. InitWnd has to run before the other
 * methods are of use, since it sets the page pointers.
 */
#include "commerce/orders/OrderListUI.h"

#include "commerce/orders/DetailOrderListUI.h"
#include "commerce/orders/OrderListPage.h"
#include "service/api/Reminders.h"
#include "shell/MsgBoxes.h"

namespace {

struct TabLook {
    const char* title;
    bool back;
    bool clear;
    bool options;
};

// By COrderListUI::Tab.
constexpr TabLook kTabs[] = {
    {"购买记录", false, true, true},
    {"购买记录", false, false, true},
    {"订单详情", true, false, false},
};

} // namespace

COrderListUI::COrderListUI(HWND owner) : XBaseUI(owner, "Order/Order.xml", "COrderListUI") {
    SetWindowTitle("购买记录");
}

void COrderListUI::InitWnd() {
    // The pages are added in the order of Tab's values, because ShowTab passes that number to
    // SelectItem.
    m_devices = AddChildControl<PadOrderListUI>(
        "tlay_main",
        OrderListPage::Actions{.openDetail = [this](const OrderInfo& order) { OpenDetail(order, OrderKind::Devices); },
                               .deleteOrder = [this](const std::string& orderId) { DeleteOrders(orderId); },
                               .pageDone =
                                   [this](const ServiceResult& reply) {
                                       // The window's opening ends with its first list.
                                       if (!std::exchange(m_shownMarked, true))
                                           MarkTaskEndTime(reply.Ok(), reply.message);
                                   }});
    // No deletion and no pageDone here: those two callbacks stay empty, so this page's replies do
    // not end the timing of the opening.
    m_speed = AddChildControl<SpeedListUI>(
        "tlay_main",
        OrderListPage::Actions{.openDetail = [this](const OrderInfo& order) { OpenDetail(order, OrderKind::Speed); }});
    m_detail = AddChildControl<DetailOrderListUI>("tlay_main");

    Find("opt_pad_list")->OnClick([this] {
        if (m_tab != Tab::Devices)
            ShowTab(Tab::Devices);
    });
    Find("opt_speed_list")->OnClick([this] {
        if (m_tab != Tab::Speed)
            ShowTab(Tab::Speed);
    });
    // By now m_tab is Detail and no longer tells which list was left, so the way back comes from
    // the kind of the order shown.
    Find("btn_back")->OnClick([this] {
        ShowTab(m_detail->GetOrderKind() == OrderKind::Speed ? Tab::Speed : Tab::Devices);
    });
    Find("btn_clear_record")->OnClick([this] { ClearOrders(); });
    for (ui::CControlUI* buy : {m_devices->Find("btn_skip_buy"), m_speed->Find("btn_skip_buy")}) {
        buy->OnClick([this] {
            PostMessageW(GetParentWnd(), WM_PC_SWITCH_PLATFORM, 0, 0);
            Close(0);
        });
    }
    ShowTab(Tab::Devices);
}

// The tab's value is its row in kTabs: Speed is 1, which hides the back and clear controls and
// keeps the two list buttons.
void COrderListUI::ShowTab(Tab tab) {
    const TabLook& look = kTabs[static_cast<size_t>(tab)];
    m_tab = tab;
    Find("title_label")->SetText(look.title);
    Find("btn_back")->SetVisible(look.back);
    Find("btn_clear_record")->SetVisible(look.clear);
    Find("clear_label")->SetVisible(look.clear);
    Find("opt_layout")->SetVisible(look.options);
    Find("opt_pad_list")->SetSelected(tab == Tab::Devices);
    Find("opt_speed_list")->SetSelected(tab == Tab::Speed);
    Find<ui::CTabLayoutUI>("tlay_main")->SelectItem(static_cast<int>(tab));
}

LRESULT COrderListUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Wheel messages can arrive before InitWnd has made the pages, hence the null check. m_speed
    // needs none, as m_tab leaves Devices only after both lists exist.
    if (message == WM_MOUSEWHEEL && m_devices) {
        if (m_tab == Tab::Devices)
            m_devices->OnWheel();
        else if (m_tab == Tab::Speed)
            m_speed->OnWheel();
    }
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void COrderListUI::OpenDetail(const OrderInfo& order, OrderKind kind) {
    m_detail->ShowOrder(order, kind);
    ShowTab(Tab::Detail);
}

void COrderListUI::DeleteOrders(const std::string& orderId) {
    if (Confirm("是否确认删除此条购买记录？"))
        SendDelete({orderId}, false);
}

void COrderListUI::ClearOrders() {
    if (!m_devices->IsEmpty() && Confirm("是否确认删除所有购买记录？"))
        SendDelete({}, true);
}

// The box handles messages while it waits, so this window may be gone when it returns. The token
// is taken before and asked after; callers touch members only when the result is true.
bool COrderListUI::Confirm(const char* text) const {
    const base::LifetimeToken open = Token();
    return ShowMsgBox(GetHWND(), {.text = text, .title = "提示", .type = MsgBoxType::Confirm}) && open.Alive();
}

// `all` goes with an empty id list. On success the device page starts again from its first page;
// the speed-up page is left as it is.
void COrderListUI::SendDelete(const std::vector<std::string>& orderIds, bool all) {
    ShowWaiting(true);
    api::RequestDeleteOrders(orderIds, all).Send(Token(), [this](const Reply<>& reply) {
        ShowWaiting(false);
        if (reply.Ok())
            return m_devices->Reload();
        if (!reply.IsForPage())
            ShowMsgBox(GetHWND(), reply.message);
    });
}
