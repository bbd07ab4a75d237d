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
#include "commerce/lossless/RenewalQueueHelper.h"
#include "commerce/orders/OrderListUI.h"
#include "devices/DeviceFeatures.h"
#include "main/MainFeatures.h"
#include "play/PlayPeers.h"
#include "popups/PopupFeatures.h"
#include "service/DataManager.h"
#include "shell/MainMask.h"
#include "shell/PageManage.h"
#include "shell/WindowMessages.h"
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
    void LeaveAccount() override { m_page.LeaveAccount(); }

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

class MainActivationPage final : public ActivationPage {
public:
    MainActivationPage() : m_page(*Add(ui::Make<CActivationCodeUI>())) {}

    void LeaveAccount() override { m_page.LeaveAccount(); }
    void MesssageHandle(UINT message, WPARAM wParam, LPARAM lParam) override {
        m_page.MesssageHandle(message, wParam, lParam);
    }

private:
    CActivationCodeUI& m_page;
};

// The gift boxes that the service offered, by the ticket that WM_PC_GIFT_BOX_DATA carries, with the session that
// asked: an offer that comes after another account has logged in is not that account's. UI thread.
struct GiftBoxOffer {
    SessionMark session;
    BuyBoxActivityData activity;
};
std::map<WPARAM, GiftBoxOffer>& GiftBoxes() {
    static std::map<WPARAM, GiftBoxOffer> offers;
    return offers;
}

void RequestGiftBox(HWND mainWindow) {
    api::RequestTreasureActivityInfo().Send(
        mainWindow, [mainWindow, asked = SessionMark()](const Reply<BuyBoxActivityData>& reply) {
            static WPARAM lastTicket = 0;
            // The queue goes on at once when there is nothing to show.
            if (!reply.Ok() || reply->popped || reply->coupons.empty() || !asked.StillCurrent())
                return void(PostMessageW(mainWindow, WM_PC_GIFT_BOX_DATA, 0, 1));
            GiftBoxes()[++lastTicket] = {asked, reply.value};
            PostMessageW(mainWindow, WM_PC_GIFT_BOX_DATA, lastTicket, 0);
        });
}

std::optional<bool> ShowGiftBox(HWND owner, WPARAM ticket) {
    const auto found = GiftBoxes().find(ticket);
    if (found == GiftBoxes().end())
        return std::nullopt;
    const GiftBoxOffer offer = std::move(found->second);
    GiftBoxes().erase(found);
    const BuyBoxActivityData& activity = offer.activity;
    if (activity.popped || activity.coupons.empty() || !offer.session.StillCurrent())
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

// The poller of data moves: one for the process, started by the first device that it follows.
RenewalQueueHelper& DataMoves() {
    static RenewalQueueHelper poller({
        .service = MakeLosslessService(),
        .deliver =
            [](std::vector<LosslessProgressInfo> rows) {
                base::PostOwned(GetMainHwnd(), WM_PC_RENEWAL_PROGRESS,
                                std::make_unique<std::vector<LosslessProgressInfo>>(std::move(rows)));
            },
        .stopPlayers = [](int padId) { PlayPeers::instance().group->RemovePlayer(padId); },
    });
    return poller;
}

// Nothing of an account's data moves is asked for once it has left, nor once the main window has ended.
class CommerceCompanion final : public Companion {
public:
    ~CommerceCompanion() override { DataMoves().Clear(); }
    void LeaveAccount() override { DataMoves().Clear(); }
};

void WireWallet() {
    AccountMenuFeatures& rows = AccountMenuFeatures::instance();
    rows.wallet = commerce::ShowWallet;
    rows.renewal = commerce::ShowAutoRenewal;
}

const app::Feature kWallet({.wire = WireWallet});

void WireDataMoves() {
    DeviceFeatures& devices = DeviceFeatures::instance();
    devices.watchLosslessRenewal = [](const PadInfo& pad) {
        DataMoves().AddLosslessRenewal(pad.userPadId, pad.padId, pad.groupId, pad.userCaptureControlCode);
    };
    devices.forgetLosslessRenewal = [](int userPadId) { DataMoves().RemoveLosslessRenewal(userPadId); };
    MainFeatures::instance().commerce = [](HWND) { return std::make_unique<CommerceCompanion>(); };
}

const app::Feature kDataMoves({.wire = WireDataMoves,
                               .stop = app::Stopper{.step = app::StopStep::DataMoves,
                                                    .ask = [] { DataMoves().Stop(); },
                                                    .join = [] { DataMoves().Join(); }}});

const app::Feature kCommerce({.wire = [] {
    MainFeatures& main = MainFeatures::instance();
    main.buy = [] { return std::make_unique<MainBuyPage>(); };
    main.speed = [] { return std::make_unique<MainSpeedPage>(); };
    main.activation = [] { return std::make_unique<MainActivationPage>(); };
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
