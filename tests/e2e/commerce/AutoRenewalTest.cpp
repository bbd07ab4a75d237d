// The auto-renewal contracts, with the real client and the simulator's contracts.

#include "ShopTest.h"
#include "driver/Sighting.h"

using namespace test;

namespace {

class AutoRenewal : public ShopTest {
protected:
    // Waits for the second row's button, as the index counts from 0. It therefore suits a list of
    // two contracts or more; the test with a single contract opens the window by its own steps.
    driver::Driver OpenContracts() const {
        ui.Click("btn_header");
        ui.InWindow("PersonalDataUI").Click("btn_renewal_manager");
        driver::Driver contracts = ui.InWindow(ui.Wait("renewal_list").window);
        contracts.Wait("renewal_btn#1");
        return contracts;
    }

    // Counts cancellations and requests for a signing code alike, since both go to the same path.
    size_t Operations() const { return simulator.Requests("/tsr/order/post/contractPadOperation").size(); }

    // The code's 300 seconds, as the window's timer would count them.
    static void LetTheCodeExpire(HWND window) {
        // Posting 300 ticks runs the countdown out without five minutes of waiting. The messages
        // are queued and not yet handled on return, so callers wait for what the window shows
        // next.
        for (int second = 0; second < 300; ++second)
            PostMessageW(window, WM_TIMER, 1137, 0);
    }
};

TEST_F(AutoRenewal, AContractIsCancelledAfterAskingAndSignedByQrCode) {
    LogInAsDemo();
    const driver::Driver contracts = OpenContracts();
    contracts.WaitText("renewal_btn#0", "取消自动续费");
    contracts.WaitText("renewal_btn#1", "开启自动续费");
    contracts.Wait("text=剩余时间：3天1小时1分1秒");
    contracts.SaveShot("renewal_list");

    // Keeping the contract sends nothing.
    const std::string question = "text=真的要取消《 云手机01 》的自动续费吗？";
    contracts.Click("renewal_btn#0");
    driver::Driver ask = ui.InWindow(ui.Wait(question).window);
    ask.Wait("text=已享优惠 ¥5.00元，自动续费省更多");
    ask.SaveShot("renewal_cancel");
    ask.Click("check_renewal_btn");
    ask.WaitNoWindow();
    EXPECT_EQ(Operations(), 0u);

    contracts.Click("renewal_btn#0");
    // Asking again opens a new box. The earlier driver was bound to the handle of the closed one,
    // so a new driver is needed.
    ask = ui.InWindow(ui.Wait(question).window);
    ask.Click("cancel_renewal_btn");
    ask.WaitNoWindow();
    EXPECT_EQ(simulator.WaitForRequest("/tsr/order/post/contractPadOperation")["action"].asString(), "cancel");
    contracts.WaitText("renewal_btn#0", "开启自动续费");

    // Switching on needs a signature: a code that counts down from 300 and is renewed once it has expired.
    contracts.Click("renewal_btn#1");
    const driver::Driver signing = ui.InWindow("RenewalQrCodeUI");
    signing.WaitUntil("time_label", "a countdown from 300",
                      [](const driver::Control& label) { return CountsDownFrom(label, 300); });
    signing.Wait("text=支付宝支付");
    signing.SaveShot("renewal_qr");
    // The timer messages go to a window handle, which a driver that knows the window by name has
    // to look up first.
    const HWND window = signing.WaitWindow().handle;
    LetTheCodeExpire(window);
    signing.WaitText("time_label", "0 秒");
    signing.Click("qrcode_refresh_btn");
    // The third operation in all: the cancellation, the first code, and the code renewed here.
    ASSERT_FALSE(simulator.WaitForRequest("/tsr/order/post/contractPadOperation", 3).isNull());
    signing.WaitUntil("time_label", "a new countdown",
                      [](const driver::Control& label) { return CountsDownFrom(label, 300); });
    signing.WaitGone("qrcode_refresh_btn");

    // Once signed, the next answer needs no code and the window goes.
    simulator.SetKnobs(R"({"contractSigning": false})");
    LetTheCodeExpire(window);
    // The code has expired a second time, but the refresh now learns that the contract is signed,
    // so the window closes where it showed a new code before.
    signing.Click("qrcode_refresh_btn");
    signing.WaitNoWindow();
    contracts.WaitText("renewal_btn#1", "取消自动续费");

    // Closing after a change reloads the devices.
    const size_t lists = simulator.Requests("/tsr/pad/post/allPadList").size();
    contracts.Click("close_btn");
    contracts.WaitNoWindow();
    // One list more than before the close proves the reload, as earlier lists are already in the
    // count.
    ASSERT_FALSE(simulator.WaitForRequest("/tsr/pad/post/allPadList", lists + 1).isNull());
}

TEST_F(AutoRenewal, WeChatContractsAreLeftToThePhoneAndNoneShowTheEmptyState) {
    simulator.SetKnobs(R"({"contracts": [{"id": "C9", "padName": "云手机09", "status": 0, "payType": 2,
                                          "leftTime": "0", "padGrade": "1", "padType": "Android"}]})");
    LogInAsDemo();
    ui.Click("btn_header");
    ui.InWindow("PersonalDataUI").Click("btn_renewal_manager");
    const driver::Driver contracts = ui.InWindow(ui.Wait("renewal_list").window);
    contracts.Wait("text=剩余时间：已过期");
    // The sighting starts before the click, since a tip that goes by itself could be over by the
    // time the click returns.
    const driver::Sighting tip(ui.InWindow("MsgTip"), "text=请前往安卓客户端操作！");
    contracts.Click("renewal_btn");
    tip.Wait();
    // The refusal is the client's own: the tip appears and no operation reaches the service.
    EXPECT_EQ(Operations(), 0u);
    contracts.Click("close_btn");
    contracts.WaitNoWindow();
}

} // namespace
