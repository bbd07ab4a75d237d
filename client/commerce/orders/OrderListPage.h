// A page of the purchase records that lists the user's orders of one kind, 100 at a time, and asks for more when the
// list is wheeled at its end. UI thread.
#pragma once

#include "commerce/CursorPager.h"
#include "service/api/Shop.h"
#include "shell/UControlBase.h"

class OrderListPage : public ContainerBaseUI {
public:
    struct Actions {
        std::function<void(const OrderInfo&)> openDetail;
        // Device orders only.
        std::function<void(const std::string& orderId)> deleteOrder;
        // After each page that the service answered or refused, with its message.
        std::function<void(const ServiceResult& reply)> pageDone;
    };

    // The window hands on its wheel while this page shows.
    void OnWheel();
    // From the first page again.
    void Reload();
    bool IsEmpty() const { return m_orders.empty(); }

protected:
    struct Look {
        const char* layout;
        const char* tab;
        const char* list;
        // Empty for the orders of devices.
        const char* bizTypes;
    };

    OrderListPage(const Look& look, Actions actions);

    const Actions& GetActions() const { return m_actions; }
    // The row of the order at that index, added to the list.
    virtual void AddRow(ui::CContainerUI& list, const OrderInfo& order) = 0;

private:
    void InitPage() override;
    void RequestPage();
    void OnPage(uint64_t ticket, const Reply<OrderListInfo>& reply);

    const char* const m_bizTypes;
    const Actions m_actions;
    ui::CTabLayoutUI* const m_tab;
    ui::CContainerUI* const m_list;
    CursorPager m_pager;
    std::vector<OrderInfo> m_orders;
    base::Lifetime m_requests;
};

// Page 0: the orders of cloud phones, as cards.
class PadOrderListUI final : public OrderListPage {
public:
    explicit PadOrderListUI(Actions actions);

private:
    void AddRow(ui::CContainerUI& list, const OrderInfo& order) override;
};

// Page 1: the orders of speed-up packages, as rows.
class SpeedListUI final : public OrderListPage {
public:
    explicit SpeedListUI(Actions actions);

private:
    void AddRow(ui::CContainerUI& list, const OrderInfo& order) override;
};
