#include "commerce/orders/OrderListPage.h"

#include "base/Text.h"
#include "commerce/orders/OrderLooks.h"
#include "shell/Tips.h"
#include "shell/WindowMessages.h"

namespace {

constexpr int kEmptyPage = 0;
constexpr int kListPage = 1;

void FillCommon(ui::CControlUI& row, const OrderInfo& order) {
    row.Find("lab_order")->SetText(order.orderId);
    row.Find("lab_time")->SetText(orders::OrderTime(order.orderTime));
    row.Find("lab_setMeal")->SetText(order.goodsName);
    row.Find("lab_state")->SetText(order.orderStatusName);
    row.Find("lab_money")->SetText(orders::Money(order.orderPrice));
    row.Find("lab_count")->SetText(std::to_string(order.goodsSum));
}

} // namespace

OrderListPage::OrderListPage(const Look& look, Actions actions)
    : ContainerBaseUI(look.layout),
      m_bizTypes(look.bizTypes),
      m_actions(std::move(actions)),
      m_tab(Find<ui::CTabLayoutUI>(look.tab)),
      m_list(Find<ui::CContainerUI>(look.list)) {
    m_tab->SelectItem(kEmptyPage);
}

void OrderListPage::InitPage() {
    RequestPage();
}

void OrderListPage::RequestPage() {
    const std::optional<CursorPager::Ask> ask = m_pager.Next();
    if (!ask)
        return;
    PostMessageW(GetPaintWindow(), WM_PC_SHOW_WAITING, 1, 0);
    api::RequestFindOrders(ask->cursor, m_bizTypes).Send(m_requests, [this, ticket = ask->ticket](const auto& reply) {
        OnPage(ticket, reply);
    });
}

void OrderListPage::OnPage(uint64_t ticket, const Reply<OrderListInfo>& reply) {
    if (!m_pager.Take(ticket, reply.Ok(), reply->hasNext, reply->nextCursor))
        return;
    if (!reply.Ok() && !reply.IsForPage())
        ShowTip(GetPaintWindow(), reply.message.empty() ? "获取数据失败，请重试!" : reply.message, 1);
    for (const OrderInfo& order : reply->orders) {
        m_orders.push_back(order);
        AddRow(*m_list, m_orders.back());
    }
    m_tab->SelectItem(m_orders.empty() ? kEmptyPage : kListPage);
    PostMessageW(GetPaintWindow(), WM_PC_SHOW_WAITING, 0, 0);
    if (m_actions.pageDone)
        m_actions.pageDone(reply);
}

void OrderListPage::OnWheel() {
    if (m_list->IsScrolledToEnd() && m_pager.OnWheelAtEnd())
        RequestPage();
}

void OrderListPage::Reload() {
    m_requests.Renew();
    m_pager.Reload();
    m_list->RemoveAll();
    m_orders.clear();
    RequestPage();
}

PadOrderListUI::PadOrderListUI(Actions actions)
    : OrderListPage({"Order/PadOrderListUI.xml", "pad_tab", "pad_list", ""}, std::move(actions)) {}

void PadOrderListUI::AddRow(ui::CContainerUI& list, const OrderInfo& order) {
    ui::CControlUI* card = list.AddLayout("Order/order_list_item.xml");
    FillCommon(*card, order);
    if (!order.orderItems.empty()) {
        card->Find("lab_phone")->SetText(order.orderItems.front().padCode);
        card->Find("lab_phone")->SetToolTip(order.orderItems.front().padCode);
    }
    // A state without an image gives its text the place of the other values.
    const char* image = orders::DeviceStateImage(order.orderStatus);
    ui::CControlUI* state = card->Find("ctr_state");
    state->SetBkImage(image);
    state->SetVisible(*image != '\0');
    card->Find("btn_delete_record")->OnClick([this, id = order.orderId] { GetActions().deleteOrder(id); });
    ui::CControlUI* detail = card->Find("btn_detail");
    detail->SetVisible(order.goodsSum > 0 || order.goodsSumAcc > 0);
    detail->OnClick([this, order] { GetActions().openDetail(order); });
}

SpeedListUI::SpeedListUI(Actions actions)
    : OrderListPage({"Order/SpeedOrderListUI.xml", "order_tab", "view_list", "9"}, std::move(actions)) {}

void SpeedListUI::AddRow(ui::CContainerUI& list, const OrderInfo& order) {
    ui::CControlUI* row = list.AddLayout("Order/speed_list_item.xml");
    FillCommon(*row, order);
    row->Find("ctr_state")->SetBkImage(orders::SpeedStateImage(order.orderStatus));
    ui::CControlUI* detail = row->Find("speed_btn_detail");
    detail->SetVisible(!order.orderItemsAcc.empty());
    detail->OnClick([this, order] { GetActions().openDetail(order); });
}
