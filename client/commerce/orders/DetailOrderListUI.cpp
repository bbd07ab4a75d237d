#include "commerce/orders/DetailOrderListUI.h"

#include "commerce/orders/OrderLooks.h"

namespace {

constexpr int kDevicePage = 0;
constexpr int kSpeedPage = 1;

void AddItem(ui::CContainerUI& list, size_t number, const std::string& name, const char* image,
             const std::string& state) {
    ui::CControlUI* row = list.AddLayout("Order/OrderBatchListItem.xml");
    row->Find("lab_index")->SetText(std::to_string(number));
    row->Find("lab_pad_name")->SetText(name);
    ui::CControlUI* icon = row->Find("ctr_state");
    icon->SetBkImage(image);
    icon->SetVisible(*image != '\0');
    row->Find("lab_pad_state")->SetText(state);
}

} // namespace

DetailOrderListUI::DetailOrderListUI() : ContainerBaseUI("Order/OrderDetailListUI.xml") {
    Find("opt_pad")->SetSelected(true);
}

void DetailOrderListUI::ShowOrder(const OrderInfo& order, OrderKind kind) {
    m_kind = kind;
    auto* devices = Find<ui::CContainerUI>("pad_detail_list");
    devices->RemoveAll();
    if (kind == OrderKind::Devices) {
        for (size_t i = 0; i < order.orderItems.size(); ++i) {
            const OrderItemInfo& item = order.orderItems[i];
            AddItem(*devices, i + 1, item.padCode, orders::DeviceStateImage(item.orderStatus), item.orderStatusName);
        }
    }
    auto* packages = Find<ui::CContainerUI>("speed_detail_list");
    packages->RemoveAll();
    for (size_t i = 0; i < order.orderItemsAcc.size(); ++i) {
        const OrderItemInfo& item = order.orderItemsAcc[i];
        AddItem(*packages, i + 1, item.acceleratorName.empty() ? order.goodsName : item.acceleratorName,
                orders::SpeedStateImage(item.orderStatus), item.orderStatusName);
    }

    const bool speed = kind == OrderKind::Speed || order.orderItems.empty();
    ui::CControlUI* deviceOption = Find("opt_pad");
    ui::CControlUI* speedOption = Find("opt_speed");
    deviceOption->SetVisible(!speed);
    deviceOption->SetSelected(!speed);
    speedOption->SetVisible(!order.orderItemsAcc.empty());
    speedOption->SetSelected(speed);
    Find<ui::CTabLayoutUI>("detail_tab")->SelectItem(speed ? kSpeedPage : kDevicePage);
    Find("main_label")->SetText(order.goodsName);
}
