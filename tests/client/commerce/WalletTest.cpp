#include "commerce/QrCountdown.h"
#include "commerce/wallet/PayFlow.h"
#include "commerce/wallet/PayRecordUI.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

PayFlow ReadyFlow() {
    PayFlow flow;
    flow.TakeGoods({{.goodsId = 11, .goodsPrice = 1000, .goodsName = "10元", .goodsPriceShow = "10元"},
                    {.goodsId = 12, .goodsPrice = 3000, .goodsName = "30元", .goodsPriceShow = "30元"}});
    flow.TakePayModes({{.payType = 2, .payModeCode = "WX_NATIVE"}, {.payType = 0, .payModeCode = "ALIPAY_PC"}});
    return flow;
}

TopUpOrder Placed(PayFlow& flow) {
    auto placed = flow.PlaceOrder();
    EXPECT_TRUE(placed && std::holds_alternative<TopUpOrder>(*placed));
    return placed && std::holds_alternative<TopUpOrder>(*placed) ? std::get<TopUpOrder>(*placed) : TopUpOrder();
}

TEST(PayFlow, OffersEndWithTheTypedAmountAndAreTakenOnce) {
    PayFlow flow = ReadyFlow();
    ASSERT_EQ(flow.Goods().size(), 3);
    EXPECT_EQ(flow.Goods().back().goodsId, PayFlow::kFreeGoodsId);
    EXPECT_EQ(flow.Amount(), 1000);
    // A second reply adds nothing, though the pay modes are still asked for.
    EXPECT_TRUE(flow.TakeGoods({{.goodsId = 13, .goodsPrice = 5000}}));
    EXPECT_EQ(flow.Goods().size(), 3);
}

TEST(PayFlow, OrdersCarryTheOfferOrTheTypedAmountInFen) {
    struct Case {
        const char* typed;
        std::optional<size_t> price;
        std::optional<int> goodsId;
        int64_t amount;
    };
    for (const Case& c : {Case{nullptr, 1, 12, 3000}, Case{"12", std::nullopt, std::nullopt, 1200},
                          // Beyond eight digits the rest is cut.
                          Case{"123456789012", std::nullopt, std::nullopt, 12'345'678'00}}) {
        PayFlow flow = ReadyFlow();
        if (c.typed)
            flow.SetFreeAmount(c.typed);
        if (c.price)
            flow.SelectPrice(*c.price);
        const TopUpOrder order = Placed(flow);
        EXPECT_EQ(order.goodsId, c.goodsId) << c.amount;
        EXPECT_EQ(order.amount, c.amount);
        EXPECT_EQ(order.payModeCode, "WX_NATIVE");
    }
    EXPECT_EQ(FenText(1200), "12.00");
    EXPECT_EQ(FenText(-1050), "-10.50");
    EXPECT_EQ(FenText(5), "0.05");
    EXPECT_EQ(FenText(std::numeric_limits<int64_t>::min()), "-92233720368547758.08");
}

TEST(PayFlow, NothingIsOrderedWithoutAnAmountAModeOrWhileAnOrderIsAsked) {
    PayFlow noModes;
    noModes.TakeGoods({});
    EXPECT_FALSE(noModes.PlaceOrder());

    PayFlow zero = ReadyFlow();
    zero.SetFreeAmount("0");
    const auto refused = zero.PlaceOrder();
    ASSERT_TRUE(refused);
    EXPECT_EQ(std::get<std::string>(*refused), "请选择充值金额");

    PayFlow busy = ReadyFlow();
    Placed(busy);
    EXPECT_FALSE(busy.PlaceOrder());
}

TEST(PayFlow, AQrOrderIsPolledAndOnlyItsOwnStatusEndsIt) {
    PayFlow flow = ReadyFlow();
    Placed(flow);
    const auto action = flow.TakeOrder(PayChargeInfo{.paymentId = "P1", .codeUrl = "weixin://a", .times = 5});
    ASSERT_TRUE(std::holds_alternative<PayFlow::ShowQr>(action));
    EXPECT_EQ(flow.State(), WalletPayState::QrShown);
    // An expired code is renewed by a new order.
    Placed(flow);
    flow.TakeOrder(PayChargeInfo{.paymentId = "P2", .codeUrl = "weixin://b"});
    EXPECT_EQ(flow.OrderId(), "P2");

    flow.BeginQuerying();
    EXPECT_TRUE(flow.Polling());
    // An order reply that comes late changes nothing now.
    EXPECT_TRUE(std::holds_alternative<PayFlow::NoOrderAction>(flow.TakeOrder(PayChargeInfo{.paymentId = "P3"})));
    EXPECT_FALSE(flow.TakeStatus({.orderId = "P1", .orderPayStatus = 1}));
    EXPECT_FALSE(flow.TakeStatus({.orderId = "P2", .orderPayStatus = 0}));
    EXPECT_TRUE(flow.Polling());
    EXPECT_TRUE(flow.TakeStatus({.orderId = "P2", .orderPayStatus = 2}));
    EXPECT_EQ(flow.State(), WalletPayState::Failed);
}

TEST(PayFlow, ABrowserOrderPollsOnceThePageIsOpen) {
    PayFlow flow = ReadyFlow();
    flow.SelectPayMode(1);
    Placed(flow);
    const auto action = flow.TakeOrder(PayChargeInfo{.paymentId = "P1", .form = "<form/>"});
    ASSERT_TRUE(std::holds_alternative<PayFlow::OpenBrowser>(action));
    EXPECT_EQ(flow.State(), WalletPayState::Choosing);
    flow.BeginQuerying();
    EXPECT_TRUE(flow.TakeStatus({.orderId = "P1", .orderPayStatus = 1}));
    EXPECT_EQ(flow.State(), WalletPayState::Paid);
    EXPECT_EQ(flow.PayModeReportName(), "ALIPAY_WAP");
    // A failed order leaves the page choosing, free to order again.
    PayFlow failed = ReadyFlow();
    Placed(failed);
    failed.TakeOrder(std::nullopt);
    EXPECT_EQ(failed.State(), WalletPayState::Choosing);
    EXPECT_TRUE(failed.PlaceOrder());
}

TEST(QrCountdown, CountsDownToZeroOnceAndStartsAfreshForEachCode) {
    for (const int seconds : {QrCountdown::kPaySeconds, QrCountdown::kSigningSeconds}) {
        QrCountdown countdown(seconds);
        int expiries = 0;
        for (int i = 0; i < seconds + 5; ++i)
            expiries += countdown.Tick() ? 1 : 0;
        EXPECT_EQ(expiries, 1);
        EXPECT_EQ(countdown.Left(), 0);
        countdown.Restart();
        EXPECT_EQ(countdown.Left(), seconds);
    }
}

TEST(PayRecords, TimesAreChinaTime) {
    EXPECT_EQ(PayRecordTime("0"), "1970/01/01 08:00:00");
    EXPECT_EQ(PayRecordTime("1700000000000"), "2023/11/15 06:13:20");
}

} // namespace

#include "commerce/renewal/RenewalText.h"

namespace {

TEST(RenewalText, LeftTimeIsToldInDaysHoursMinutesAndSeconds) {
    const std::pair<int64_t, const char*> cases[] = {
        {3'600'000, "剩余时间：1小时0秒"},
        {90'061'000, "剩余时间：1天1小时1分1秒"},
        {0, "剩余时间：已过期"},
        {-5, "剩余时间：已过期"},
        {500, "剩余时间：0秒"},
        {60'000, "剩余时间：0小时60秒"},
        {86'400'000, "剩余时间：24小时0秒"},
        {86'400'000 + 3'600'000, "剩余时间：1天1小时0秒"},
    };
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(FormatLeftTime(milliseconds), text) << milliseconds;
    EXPECT_EQ(RenewalDate("0"), "1970年01月01日");
}

} // namespace
