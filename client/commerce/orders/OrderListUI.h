// The purchase records: the user's orders of cloud phones and of speed-up packages, each on a page, and the items of
// one order. From here the user deletes orders and goes to buy. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class DetailOrderListUI;
class OrderListPage;
class PadOrderListUI;
class SpeedListUI;
struct OrderInfo;
enum class OrderKind;

class COrderListUI final : public XBaseUI {
public:
    explicit COrderListUI(HWND owner);

    enum class Tab { Devices = 0, Speed = 1, Detail = 2 };
    void ShowTab(Tab tab);

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string GetWindowShowEventName() const override { return "menu_order_init"; }

    void OpenDetail(const OrderInfo& order, OrderKind kind);
    void DeleteOrders(const std::string& orderId);
    void ClearOrders();
    bool Confirm(const char* text) const;
    void SendDelete(const std::vector<std::string>& orderIds, bool all);

    PadOrderListUI* m_devices = nullptr;
    SpeedListUI* m_speed = nullptr;
    DetailOrderListUI* m_detail = nullptr;
    Tab m_tab = Tab::Devices;
    bool m_shownMarked = false;
};
