// Page 2 of the purchase records: the items of one order, the devices on one tab and the speed-up packages on the
// other. UI thread.
#pragma once

#include "service/api/Shop.h"
#include "shell/UControlBase.h"

enum class OrderKind { Devices = 0, Speed = 1 };

class DetailOrderListUI final : public ContainerBaseUI {
public:
    DetailOrderListUI();

    void ShowOrder(const OrderInfo& order, OrderKind kind);
    // Of the order shown last, so that going back returns to its list.
    OrderKind GetOrderKind() const { return m_kind; }

private:
    OrderKind m_kind = OrderKind::Devices;
};
