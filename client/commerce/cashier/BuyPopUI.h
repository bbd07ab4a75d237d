// The gift box: the coupons that the service offers after a login, a countdown to the last one's end and a ticker of
// what others won. Using a coupon closes it and has the cashier open with the coupon's goods. UI thread.
#pragma once

#include "service/api/Shop.h"
#include "shell/WindowBaseUI.h"

class BuyPopUI final : public XBaseUI {
public:
    // Its parameters for the cashier's address, each value encoded, and the strategy for the cashier's page.
    using OpenCashier = std::function<void(std::string parameters, std::string strategyJson)>;

    // `activity` outlives the window.
    BuyPopUI(HWND owner, const BuyBoxActivityData& activity, OpenCashier openCashier);

    bool IsBuyClicked() const { return m_buyClicked; }

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND window) override;

    void FillCoupons();
    void ReportOpening() const;
    void ShowCountdown() const;
    void RequestBroadcasts();
    void NextBroadcast();
    void OnCouponClicked(size_t index);
    void UseCoupon(const char* action, size_t index);
    void ShowFailure(const ServiceResult& reply) const;

    const BuyBoxActivityData& m_activity;
    const OpenCashier m_openCashier;
    int64_t m_secondsLeft = 0;
    std::vector<std::string> m_broadcasts;
    size_t m_nextBroadcast = 0;
    bool m_buyClicked = false;
};
