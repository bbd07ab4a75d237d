// Buying, redeeming activation codes and the purchase records: the main window's cashier, speed-up and
// activation-code pages, its order records, and the gift box and free speed-up package among its pop-ups.

#include "account/menu/AccountMenuFeatures.h"
#include "base/MessagePayload.h"
#include "commerce/CommerceWindows.h"
#include "commerce/cashier/BuyPopUI.h"
#include "commerce/cashier/H5BuyControlUI.h"
#include "commerce/cashier/SpeedFreePopUI.h"
#include "commerce/cashier/SpeedUI.h"
#include "commerce/codes/ActivationCodeUI.h"
#include "commerce/orders/OrderListUI.h"
#include "devices/DeviceFeatures.h"
#include "main/MainFeatures.h"
#include "popups/PopupFeatures.h"
#include "shell/MainMask.h"
#include "wiring/Feature.h"

namespace {

class MainBuyPage final : public BuyPage {
public:
    MainBuyPage() : m_page(*Add(ui::Make<H5BuyControlUI>())) {}

    void ShowCefWebView(bool show, const std::string& url) override { m_page.ShowCefWebView(show, url); }
    bool NeedRefresh() const override { return m_page.NeedRefresh(); }
    void CallJsFunction(const std::string& name, const std::string& argument) override {
        m_page.CallJsFunction(name, argument);
    }
    void AddPendingJsCall(const std::string& name, const std::string& argument) override {
        m_page.AddPendingJsCall(name, argument);
    }

private:
    H5BuyControlUI& m_page;
};

class MainSpeedPage final : public SpeedPage {
public:
    MainSpeedPage() : m_page(*Add(ui::Make<SpeedUI>())) {}

    void ShowCefWebView(bool show, SpeedPageOptions options, const std::string& url) override {
        m_page.ShowCefWebView(show, options.askService, options.reload, url);
    }
    void ResetState() override { m_page.ResetState(); }
    void MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) override {
        m_page.MesssageHandle(message, wParam, lParam);
    }

private:
    SpeedUI& m_page;
};

// The gift boxes that the service offered, by the ticket that WM_PC_GIFT_BOX_DATA carries. UI thread.
std::map<WPARAM, BuyBoxActivityData>& GiftBoxes() {
    static std::map<WPARAM, BuyBoxActivityData> offers;
    return offers;
}

void RequestGiftBox(HWND mainWindow) {
    api::RequestTreasureActivityInfo().Send(mainWindow, [mainWindow](const Reply<BuyBoxActivityData>& reply) {
        static WPARAM lastTicket = 0;
        // The queue goes on at once when there is nothing to show.
        if (!reply.Ok() || reply->popped || reply->coupons.empty())
            return void(PostMessageW(mainWindow, WM_PC_GIFT_BOX_DATA, 0, 1));
        GiftBoxes()[++lastTicket] = reply.value;
        PostMessageW(mainWindow, WM_PC_GIFT_BOX_DATA, lastTicket, 0);
    });
}

std::optional<bool> ShowGiftBox(HWND owner, WPARAM ticket) {
    const auto found = GiftBoxes().find(ticket);
    if (found == GiftBoxes().end())
        return std::nullopt;
    const BuyBoxActivityData activity = std::move(found->second);
    GiftBoxes().erase(found);
    if (activity.popped || activity.coupons.empty())
        return std::nullopt;
    const MainMask mask(owner);
    BuyPopUI box(owner, activity, [owner](std::string parameters, std::string strategyJson) {
        base::PostOwned(owner, WM_PC_OPEN_CASHIER,
                        std::make_unique<CashierOffer>(CashierOffer{std::move(parameters), std::move(strategyJson)}));
    });
    box.DoModal();
    return box.IsBuyClicked();
}

WPARAM ShowFreeSpeed(HWND owner, int minutes) {
    const MainMask mask(owner);
    SpeedFreePopUI offer(owner, minutes);
    offer.DoModal();
    return offer.GetResult();
}

const app::Feature kCommerce({.wire = [] {
    MainFeatures& main = MainFeatures::instance();
    main.buy = [] { return std::make_unique<MainBuyPage>(); };
    main.speed = [] { return std::make_unique<MainSpeedPage>(); };
    main.activation = [] { return std::make_unique<CActivationCodeUI>(); };
    main.showOrders = [](HWND owner) { COrderListUI(owner).DoModal(); };

    PopupFeatures& popups = PopupFeatures::instance();
    popups.requestGiftBox = RequestGiftBox;
    popups.showGiftBox = ShowGiftBox;
    popups.showFreeSpeed = ShowFreeSpeed;

    // Gifts, red beans and the member level.
    AccountMenuFeatures& account = AccountMenuFeatures::instance();
    account.giftPack = commerce::ShowGiftPack;
    account.redBeans = commerce::ShowRedBeanRecords;
    account.level = commerce::ShowLevel;
    DeviceFeatures::instance().showRedBeanExchange = [](HWND owner, const PadInfo& pad) {
        commerce::ShowRedBeanExchange(owner, pad.padCode);
    };
}});

} // namespace
