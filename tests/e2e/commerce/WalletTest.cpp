// The wallet and its top-ups, with the real client, the simulator's pay gateway and the user's browser.

#include "ShopTest.h"
#include "driver/Sighting.h"
#include "driver/StallWatch.h"
#include "support/HostFiles.h"

using namespace test;
using testing::HasSubstr;

namespace {

// Fixture for the wallet tests. A test logs in first, then calls OpenWallet once and drives the
// returned window; what the client asked of the service is read back from the shared simulator.
class Wallet : public ShopTest {
protected:
    // Walks the user's path from the header button through the personal data window. It returns
    // only once a payment type button is there, so the caller can act on the form at once.
    driver::Driver OpenWallet() const {
        ui.Click("btn_header");
        ui.InWindow("PersonalDataUI").Click("btn_open_wallet");
        driver::Driver wallet = ui.InWindow("WalletMainUI");
        wallet.Wait("pay_type_btn");
        return wallet;
    }

    // The free amount, typed.
    static void TypeAmount(const driver::Driver& wallet, const std::string& yuan) {
        wallet.Click("user_define_edit");
        wallet.Type("user_define_edit", yuan);
    }
};

TEST_F(Wallet, ATypedAmountPaidByQrCodeRaisesTheBalance) {
    LogInAsDemo();
    const driver::Driver wallet = OpenWallet();
    // The balance starts at 0.00, so the 12.00 awaited on this label after the payment can come
    // only from this top-up.
    wallet.WaitText("money_label", "0.00");
    TypeAmount(wallet, "12");
    wallet.WaitText("pay_money_label", "12.00");
    wallet.Click("btn_goto_buy");

    const Json::Value order = simulator.WaitForRequest("/pay/post/gateway");
    // The order counts in hundredths: 12 typed is shown as 12.00 and sent as 1200. A typed amount
    // names no goods, while the preset in the next test sends its goodsId.
    EXPECT_EQ(order["clientPrice"].asString(), "1200");
    EXPECT_EQ(order["rechargeAmount"].asString(), "1200");
    EXPECT_FALSE(order.isMember("goodsId"));
    wallet.WaitUntil("qrcode_time_label", "a countdown from 60",
                     [](const driver::Control& label) { return CountsDownFrom(label, 60); });
    wallet.SaveShot("wallet_qr");

    // An expired code is renewed by a click on it, which places a new order whose code counts from 60 again.
    const HWND window = wallet.WaitWindow().handle;
    // Sixty posted timer messages use up the countdown from 60, so the test need not sit out a
    // minute. PostMessageW only queues them; the waits that follow hold until the window has
    // handled them.
    for (int second = 0; second < 60; ++second)
        PostMessageW(window, WM_TIMER, 1138, 0);
    wallet.Wait("qrcode_timeout_layout");
    wallet.WaitGone("qrcode_time_label");
    wallet.Click("qr_code_btn");
    // The 2 asks for a second order. The first is still on record, so waiting without a count
    // would be met at once.
    ASSERT_FALSE(simulator.WaitForRequest("/pay/post/gateway", 2).isNull());
    wallet.WaitUntil("qrcode_time_label", "a new countdown from 60",
                     [](const driver::Control& label) { return CountsDownFrom(label, 60); });
    wallet.WaitGone("qrcode_timeout_layout");
    // The button that renewed the expired code is disabled again while the new code runs.
    EXPECT_FALSE(wallet.FindAll("qr_code_btn").at(0).enabled);

    // The queries on record are counted before the click, so asked + 1 stands for a further one,
    // however many there were.
    const size_t asked = simulator.Requests("/pay/post/orderQuery").size();
    wallet.Click("btn_qr_finished_buy");
    ASSERT_FALSE(simulator.WaitForRequest("/pay/post/orderQuery", asked + 1).isNull());
    wallet.WaitText("status_pay_label", "等待支付");
    // The test takes the order's id from the newest query and then marks that order as paid in the
    // simulator. Status 1 ends in success here; the browser test below uses 2 for failure.
    const std::string paymentId = simulator.Requests("/pay/post/orderQuery").back()["orderId"].asString();
    simulator.Post("/sim/orders/" + paymentId, base::JsonObject({{"orderPayStatus", 1}}));
    wallet.WaitText("status_pay_label", "支付成功");
    wallet.WaitText("buy_money_label", "12.00元");
    wallet.WaitText("order_label", paymentId);
    wallet.WaitText("money_label", "12.00");
    wallet.SaveShot("wallet_paid");

    wallet.Click("record_opt");
    // The balance uses the same control name, so the target is narrowed to the record list.
    wallet.WaitText(driver::Target("money_label").In(driver::Target("record_pay_list")), "12.00");
    wallet.Wait("text=钱包充值");
    wallet.SaveShot("wallet_records");
    wallet.Click("top_close_btn");
    wallet.WaitNoWindow();
}

TEST_F(Wallet, NoAmountIsRefusedAndABrowserPaymentThatFailsIsTold) {
    LogInAsDemo();
    const driver::Driver wallet = OpenWallet();
    wallet.Click("instrduce_btn");
    const driver::Driver tooltip = ui.InWindow("WalletTooltipsUI");
    tooltip.Wait("contat_us");
    tooltip.SaveShot("wallet_tooltip");
    // The wallet takes the focus back, and the note goes.
    wallet.Click("text=支付方式");
    tooltip.WaitNoWindow();

    TypeAmount(wallet, "0");
    wallet.Click("btn_goto_buy");
    // The box is found by its text and then addressed by the window it was found in, so the click
    // goes to the box that carries this message.
    const driver::Driver box = ui.InWindow(ui.InWindow("MsgBox").Wait("text=请选择充值金额").window);
    box.Click("yes_button");
    box.WaitNoWindow();
    // Looked at only after the box is closed: an amount of 0 has to be stopped before an order is
    // placed.
    EXPECT_TRUE(simulator.Requests("/pay/post/gateway").empty());

    // The second mode pays in the browser.
    wallet.Click("pay_price_btn#1");
    wallet.WaitText("pay_money_label", "30.00");
    wallet.Click("pay_type_btn#1");
    wallet.SaveShot("wallet_choose");
    // Links opened earlier may be in the list, so growth past this count is what shows a new one.
    const size_t opened = OpenedLinks().size();
    wallet.Click("btn_goto_buy");
    const Json::Value order = simulator.WaitForRequest("/pay/post/gateway");
    EXPECT_EQ(order["goodsId"].asString(), "12");
    EXPECT_EQ(order["rechargeAmount"].asString(), "3000");
    ASSERT_TRUE(WaitFor([&] { return OpenedLinks().size() > opened; }));
    EXPECT_THAT(OpenedLinks().back(), HasSubstr("/h5app/web-pay-transfer/template.html?html="));
    // A first query is awaited before the answers are changed, so the failure reaches a wallet
    // that is already following its order.
    ASSERT_FALSE(simulator.WaitForRequest("/pay/post/orderQuery").isNull());
    // An answer that does not name its order is about the one asked after.
    simulator.Override("/pay/post/orderQuery",
                       R"({"body": {"code": 0, "msg": "", "response": {"orderPayStatus": 2}}, "times": -1})");
    wallet.WaitText("status_pay_label", "支付失败");
    wallet.SaveShot("wallet_failed");
    wallet.Click("btn_close_reset");
    // The reset leads back to the form, where another purchase can be started.
    wallet.Wait("btn_goto_buy");
}

TEST_F(Wallet, ClosingWhileAQueryIsUnderWayNeitherWaitsForItNorFreezes) {
    LogInAsDemo();
    const driver::Driver wallet = OpenWallet();
    TypeAmount(wallet, "5");
    wallet.Click("btn_goto_buy");
    wallet.Wait("btn_qr_finished_buy");
    // The service takes its time over the order's state.
    simulator.Override("/pay/post/orderQuery", R"({"delayMs": 10000, "times": -1})");
    const size_t asked = simulator.Requests("/pay/post/orderQuery").size();
    wallet.Click("btn_qr_finished_buy");
    ASSERT_FALSE(simulator.WaitForRequest("/pay/post/orderQuery", asked + 1).isNull());

    // The watch is on the main window and starts before the close, so its longest gap covers both
    // the closing and the clicks that follow.
    const driver::StallWatch main(ui.InWindow("Tessarune").WaitWindow().handle);
    const auto closing = std::chrono::steady_clock::now();
    wallet.Click("top_close_btn");
    wallet.WaitNoWindow();
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(2));
    // Opening another window shows that the main window still answers while the delayed query is
    // pending.
    ui.Click("btn_header");
    ui.InWindow("PersonalDataUI").Wait("btn_open_wallet");
    // Waiting for the query would hold it for ten seconds; a busy machine can hold it for one.
    EXPECT_LT(main.LongestGapMs(), 3000);
}

TEST_F(Wallet, RecordsShowPaymentsTheEmptyStateAndAFailure) {
    simulator.SetKnobs(R"({"walletRecords": [{"changeAmount": -1050, "recordType": 2, "recordTypeName": "续费云手机",
                                             "createTime": "0"}]})");
    LogInAsDemo();
    const driver::Driver wallet = OpenWallet();
    wallet.Click("record_opt");
    // Amounts are in hundredths here too, and the sign is kept: -1050 shows as -10.50.
    wallet.Wait("text=-10.50");
    // Time 0 is the Unix epoch, which falls at 08:00 in UTC+8.
    wallet.Wait("text=1970/01/01 08:00:00");

    simulator.SetKnobs(R"({"walletRecords": []})");
    wallet.Click("refresh_btn");
    wallet.Wait("text=暂无收支记录");
    wallet.SaveShot("wallet_no_records");

    simulator.FailNext("/tsr/assets/post/walletRecords", 1100500, "服务繁忙");
    // The sighting is set up before the click, because a tip that goes by itself could be missed
    // by a wait begun afterwards.
    const driver::Sighting tip(ui.InWindow("MsgTip"), "text=获取数据失败!");
    wallet.Click("refresh_btn");
    tip.Wait();
    wallet.Wait("btn_retry");
    wallet.SaveShot("wallet_records_failed");
}

TEST_F(Wallet, AnAccountBelowTheThresholdSeesNoRecords) {
    // The amount of 99 lies just under the threshold of 100. Both are set before the login, so the
    // client starts with them.
    simulator.SetConfig(R"({"config_pc_wallet_show_threshold": "100"})");
    simulator.SetKnobs(R"({"assets": {"walletAmount": 99, "rbcAmount": 0, "scoreGrade": 1}})");
    LogInAsDemo();
    ui.Click("btn_header");
    // Below the threshold the menu offers no wallet either.
    ui.InWindow("PersonalDataUI").Wait("btn_buy_record");
    // The wait for another button comes first. In a menu not yet built, the absence of the wallet
    // button would prove nothing.
    EXPECT_FALSE(ui.InWindow("PersonalDataUI").Has("btn_open_wallet"));
}

} // namespace
