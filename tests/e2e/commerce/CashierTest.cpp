// The cashier, the gift box and the speed-up page, with the real client, its browser and the simulator's pages.

#include "ShopTest.h"
#include "base/Time.h"
#include "driver/Sighting.h"
#include "support/BrowserProfiles.h"
#include "support/HostFiles.h"

using namespace test;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

class Cashier : public ShopTest {
protected:
    // The order that the cashier's last payment handed to the client.
    std::string PaidOrder() const {
        std::string payInfo;
        // Later entries overwrite earlier ones, so the last payment wins when the page has asked
        // for several.
        for (const Json::Value& entry : simulator.Get("/sim/pages")) {
            if (entry["name"].asString() == "aliPay")
                payInfo = entry["argument"]["payInfo"].asString();
        }
        // The order is the value of the first field. From "out_trade_no=ORD00000001&..." the start
        // is 13 and the '&' stands at 24, which leaves the 11 characters of ORD00000001. Without a
        // payment the failed find wraps round to 0 and the result is empty.
        const size_t start = payInfo.find('=') + 1;
        return payInfo.substr(start, payInfo.find('&') - start);
    }

    // Pays at the gateway what the cashier asked for, once its transfer page has reached the user's browser.
    void PayInBrowser() const {
        // Counted before the click, so that a link opened earlier cannot satisfy the wait below.
        // That wait matters where the page has already made an aliPay call, as the event alone
        // would then be found at once.
        const size_t opened = OpenedLinks().size();
        Click("cashier", "pay");
        WaitPageEvent("cashier", "made aliPay");
        ASSERT_TRUE(WaitFor([&] { return OpenedLinks().size() > opened; }));
        EXPECT_THAT(OpenedLinks().back(), HasSubstr("/h5app/web-pay-transfer/template.html?html=out_trade_no%3d"));
        WaitPageEvent("transfer", "load /h5app/web-pay-transfer/template.html");
        // Marks the order as paid on the simulator's side. The cashier has to find this out
        // itself, which its webPaySuccess call shows.
        simulator.Post("/sim/orders/" + PaidOrder(), base::JsonObject({{"orderPayStatus", 1}}));
        WaitPageEvent("cashier", "made webPaySuccess");
    }

    static Json::Value GiftBox(int usageScene, const char* padType) {
        // An hour ahead in milliseconds, so the coupon is still valid however long the test takes
        // to reach it.
        const int64_t end = CommonUtil::GetTimeStampMs() + 3'600'000;
        const std::string box = base::Format(R"({"giftBox": {"popped": false, "strategys": {"id": 31},
            "treasureActivityConfigVo": {"activityId": 3, "openedTreasureTitle": "恭喜获得新人礼包"},
            "couponList": [{"couponId": 9, "couponEndTime": %lld, "mosFavorableMoney": 1000, "couponName": "新人立减",
                            "usageScene": %d, "supportGoods": [{"goodsId": 101, "goodsType": "1", "padType": "%s"}]}]}})",
                                             static_cast<long long>(end), usageScene, padType);
        // The formatted text must be valid JSON, as the result is dereferenced without a check.
        // padType goes in unescaped, so it has to be a plain word.
        return *base::ParseJson(box);
    }
};

TEST_F(Cashier, APurchasePaidAtTheGatewayEndsWithTheNewPhone) {
    LogInAsDemo();
    ui.Click("opt_buy");
    WaitPageEvent("cashier", "made cashierOnMounted");
    EXPECT_THAT(LoadedAddress("cashier"), HasSubstr("/h5app/web-pc-client/cashier?"));

    // A payment without a text to pay opens nothing.
    const size_t opened = OpenedLinks().size();
    // Calls the client's function directly from the page, since the page's own button would send a
    // text to pay.
    Call("cashier", "aliPay", base::JsonObject({{"payInfo", ""}}));
    WaitPageEvent("cashier", "made aliPay");
    PayInBrowser();
    // Exactly one more link, the one from PayInBrowser; a link for the empty payment would have
    // made it two.
    EXPECT_EQ(OpenedLinks().size(), opened + 1);
    ui.SaveShot("cashier_paid");

    Click("cashier", "padList");
    ui.WaitSelected("opt_pad");
    // The purchased phone is the thirteenth, so both the count and the code PAD0013 show that it
    // has arrived.
    ui.WaitUntil("btn_online_cnt", "13 devices",
                 [](const driver::Control& count) { return count.text.find("13") != std::string::npos; });
    EXPECT_EQ(simulator.Device("PAD0013")["padCode"].asString(), "PAD0013");

    // The cashier's address carried the login, which the browser's profile keeps nowhere.
    EXPECT_EQ(client->Close(), 0U);
    // The browser's processes may outlive the client and still write to the profile, so its files
    // are searched only after they have ended.
    ASSERT_TRUE(BrowsersEnd());
    std::vector<std::string> secrets;
    for (const Json::Value& secret : simulator.Get("/sim/secrets"))
        secrets.push_back(secret.asString());
    EXPECT_THAT(ProfileFilesHolding(secrets), testing::IsEmpty());
}

TEST_F(Cashier, CustomerServiceAskedForByTheFormerAccountIsNotOpenedForTheNext) {
    LogInAsDemo();
    ui.Click("opt_buy");
    WaitPageEvent("cashier", "made cashierOnMounted");
    const size_t opened = OpenedLinks().size();
    // The cashier's request for customer service is answered once the next account is in. The
    // requests that would follow it must not be sent, nor a link opened.
    SwitchAccountUnderAReply("/tsr/kefu/post/customerVer",
                             [&] { Call("cashier", "redirectToCustomerServe", base::JsonObject({})); });
    EXPECT_TRUE(simulator.Requests("/kefu/post/apply").empty());
    EXPECT_TRUE(simulator.Requests("/kefu/post/authCode").empty());
    EXPECT_EQ(OpenedLinks().size(), opened);
}

// The former account's cashier, which may still wait for a payment, is unloaded when the next account logs in: what
// it would call later, such as the end of its own session, cannot act on the next account.
TEST_F(Cashier, TheFormerAccountsCashierIsLeftWhenTheNextAccountLogsIn) {
    LogInAsDemo();
    ui.Click("opt_buy");
    WaitPageEvent("cashier", "made cashierOnMounted");
    SwitchToFurtherAccount("other", "other1234", "另一位用户");
    WaitPageEvent("cashier", "left /h5app/web-pc-client/cashier");

    ui.Click("opt_buy");
    WaitPageEvent("cashier", "made cashierOnMounted", 2);
    // A second load shows that the next account got a page of its own and not the former one's
    // brought back to the front.
    EXPECT_EQ(CountPageEvent("cashier", "load /h5app/web-pc-client/cashier"), 2u);
}

TEST_F(Cashier, ATilesRenewalIsPaidForThatPhone) {
    LogInAsDemo();
    const int64_t before = simulator.Device("PAD0002")["expireTime"].asInt64();
    // Every tile can have such a button, so the target is narrowed to the one within the tile of
    // PAD0002.
    ui.Click(driver::Target("btn_more").In(driver::Target("tile").Having("text=PAD0002")));
    ui.Click("btn_increate_time");
    WaitPageEvent("cashier", "made cashierOnMounted");
    EXPECT_THAT(LoadedAddress("cashier"), HasSubstr("&action=renew"));
    EXPECT_THAT(LoadedAddress("cashier"), HasSubstr("padCode=PAD0002"));
    PayInBrowser();
    // The expiry is in milliseconds. 29 days allow for a month of any usual length yet exceed what
    // a shorter renewal would add. They come to 2,505,600,000, too much for a 32-bit int, hence
    // the LL.
    EXPECT_GT(simulator.Device("PAD0002")["expireTime"].asInt64(), before + 29 * 86'400'000LL);
}

TEST_F(Cashier, AGiftBoxCouponOpensTheCashierWithItAndItsStrategyOnceMounted) {
    simulator.SetKnobs(base::WriteJson(GiftBox(1, "ANDROID")));
    LogInAsDemo();
    // Waiting for the button and taking its window binds the driver to the very window that shows
    // the box, so the later wait for its end concerns that window.
    const driver::Driver box = ui.InWindow(ui.InWindow("BuyPopUI").Wait("buy_btn").window);
    box.WaitText("top_content_label", "恭喜获得新人礼包");
    // The coupon's 1000 is in hundredths and is shown as 10.00.
    box.Wait("text=10.00");
    box.SaveShot("gift_box");
    box.Click("buy_btn");
    box.WaitNoWindow();

    WaitPageEvent("cashier", "received sendStrategysInfo");
    EXPECT_THAT(LoadedAddress("cashier"), EndsWith("&action=new&goodsId=101&goodsType=1&padType=ANDROID&couponId=9"));
    // Copied after the awaited event has come, so the copy holds it. Both searches run over this
    // one copy, as iterators can be compared only within the same container.
    const std::vector<std::string> events = PageEvents("cashier");
    const auto mounted = std::ranges::find(events, "made cashierOnMounted");
    const auto strategy = std::ranges::find(events, "received sendStrategysInfo");
    // Should the mounted event be missing, its search yields the end of the list, which is not
    // before the strategy, and the check fails as it should.
    EXPECT_LT(mounted, strategy);
    EXPECT_EQ(CountPageEvent("cashier", "received sendStrategysInfo"), 1u);
    EXPECT_EQ(simulator.Requests("/information/post/popRecord").size(), 1u);
}

TEST_F(Cashier, AGiftBoxOfferedToTheFormerAccountIsNotShownToTheNext) {
    simulator.SetKnobs(base::WriteJson(GiftBox(1, "ANDROID")));
    constexpr char kGiftBox[] = "/tsr/activity/post/treasureActivityInfo";
    // The login itself sends the request under test, so it takes place inside the action while the
    // answer is held.
    SwitchAccountUnderAReply(kGiftBox, [&] {
        LogInAsDemo();
        // The former account's offer is made; the next account has none.
        simulator.WaitForRequest(kGiftBox);
        // Withdrawn after the first request has arrived, so the former account's answer carries an
        // offer and the next account's does not.
        simulator.SetKnobs(R"({"giftBox": null})");
    });
    // The second request is the next account's own. Without waiting for it, the absence of a box
    // below could merely mean that nobody had asked yet.
    simulator.WaitForRequest(kGiftBox, 2);
    // The next account's queue of pop-ups has ended when its page of devices takes clicks.
    ui.Click("opt_buy");
    ui.Click("opt_pad");
    EXPECT_FALSE(ui.InWindow("BuyPopUI").Has("buy_btn"));
    EXPECT_TRUE(simulator.Requests("/information/post/popRecord").empty());
}

TEST_F(Cashier, ARenewalCouponWithoutARenewablePhoneOnlyTellsSo) {
    simulator.SetKnobs(base::WriteJson(GiftBox(4, "IOS")));
    LogInAsDemo();
    const driver::Driver box = ui.InWindow(ui.InWindow("BuyPopUI").Wait("buy_btn").window);
    // The tip comes after the click, and stays for its three seconds, which the click's own wait may outlast.
    const auto clicked = std::chrono::steady_clock::now();
    const driver::Driver tip = ui.InWindow("BuyPopTipUI");
    // Set up before the click, like the start time, so that a tip that comes and goes during the
    // click is still noticed.
    const driver::Sighting told(tip, "text=暂无可续费的云手机");
    box.Click("buy_btn");
    told.Wait();
    tip.SaveShot("no_renewable_phone");
    tip.WaitNoWindow();
    // Measured from before the click, so the time can only come out longer than the tip really
    // stood; the check is a lower bound.
    EXPECT_GE(std::chrono::steady_clock::now() - clicked, std::chrono::seconds(3));
    EXPECT_EQ(simulator.Requests("/pad/post/findSimplePadList").size(), 1u);
    EXPECT_TRUE(PageEvents("cashier").empty());
    // The tip leaves the gift box open, so it is closed by hand.
    box.Click("close_btn");
    box.WaitNoWindow();
}

class Speed : public ShopTest {
protected:
    // Runs before the body of each Speed test and so before its login, after which the client
    // shows the speed page's offers.
    Speed() { simulator.SetConfig(R"({"config_zqv_accelerator_switch": "1"})"); }
};

TEST_F(Speed, TheFreePackageIsClaimedAndTheNoteClosesByItself) {
    // The time is in minutes: 2000 is one day (1440) and nine hours (540), and the remaining 20
    // minutes are not shown.
    simulator.SetKnobs(R"({"freeAccelerator": {"acceleratorTime": 2000, "receiveStatus": 1}})");
    LogInAsDemo();
    const driver::Driver offer = ui.InWindow(ui.InWindow("SpeedFreePopUI").Wait("get_btn").window);
    offer.WaitText("title_name_label", "恭喜获得免费加速1天9小时");
    offer.SaveShot("free_speed_offer");
    const auto clicked = std::chrono::steady_clock::now();
    const driver::Driver note = ui.InWindow("SpeedFreeSuccessUI");
    // It stands for three seconds, which the click's own wait may outlast.
    const driver::Sighting claimed(note, "label");
    offer.Click("get_btn");
    EXPECT_EQ(claimed.Wait().text, "恭喜获得免费加速1天9小时");
    ui.SaveShot("free_speed_claimed");
    note.WaitNoWindow();
    EXPECT_GE(std::chrono::steady_clock::now() - clicked, std::chrono::seconds(3));
    EXPECT_EQ(simulator.Requests("/resource/post/receiveFreeAcceleratorNotify").size(), 1u);
    WaitPageEvent("speed", "load /h5app/web-pc-client/speed");
}

TEST_F(Speed, ARefusedClaimIsToldWithItsCode) {
    simulator.SetKnobs(R"({"freeAccelerator": {"acceleratorTime": 90, "receiveStatus": 1},
                           "freeClaimRefusal": {"code": 1106050, "msg": "今日已领取"}})");
    LogInAsDemo();
    const driver::Driver offer = ui.InWindow(ui.InWindow("SpeedFreePopUI").Wait("get_btn").window);
    // The tip joins the refusal's code and its message without a space, as the knob above gives
    // them.
    const driver::Sighting tip(ui.InWindow("MsgTip"), "text=领取加速包失败,1106050今日已领取");
    offer.Click("get_btn");
    tip.Wait();
}

TEST_F(Speed, AFreePackageOfferedToTheFormerAccountIsNotClaimedForTheNext) {
    LogInAsDemo();
    // Set after the login, so the former account meets the offer only through the click on the
    // speed tab, whose answer is then held.
    simulator.SetKnobs(R"({"freeAccelerator": {"acceleratorTime": 90, "receiveStatus": 1}})");
    SwitchAccountUnderAReply("/tsr/resource/post/findFreeAccelerator", [&] { ui.Click("opt_speed"); });
    // The next account is offered the package itself, and takes it or not.
    const driver::Driver offer = ui.InWindow(ui.InWindow("SpeedFreePopUI").Wait("get_btn").window);
    // Checked before the next account clicks, so a claim found here could come only from the
    // former account's late answer.
    EXPECT_TRUE(simulator.Requests("/receiveFreeAcceleratorNotify").empty());
    const driver::Driver note = ui.InWindow("SpeedFreeSuccessUI");
    const driver::Sighting claimed(note, "label");
    offer.Click("get_btn");
    claimed.Wait();
    note.WaitNoWindow();
    // One claim in all, the one that the next account's click made.
    EXPECT_EQ(simulator.Requests("/receiveFreeAcceleratorNotify").size(), 1u);
    ui.InWindow("Animation").WaitNoWindow();
}

TEST_F(Speed, AnAdvertLeadsToTheDeviceListAndAFileLinkNowhere) {
    LogInAsDemo();
    ui.Click("opt_speed");
    WaitPageEvent("speed", "load /h5app/web-pc-client/speed");
    const size_t opened = OpenedLinks().size();
    // The link travels as JSON text inside a JSON object, so it is written out to a string first.
    const auto advert = [](const Json::Value& link) {
        return base::JsonObject({{"linkParametersJson", base::WriteJson(link)}});
    };
    Call("speed", "speedAdItemClick", advert(base::JsonObject({{"linkType", "2"}, {"webLink", "file:///c:/a.exe"}})));
    Call("speed", "speedAdItemClick", advert(base::JsonObject({{"linkType", "3"}, {"appPageType", "3"}})));
    ui.WaitSelected("opt_pad");
    // Both calls must have been made before the links are counted, or the file link's turn might
    // still be to come.
    WaitPageEvent("speed", "made speedAdItemClick", 2);
    EXPECT_EQ(OpenedLinks().size(), opened);
}

} // namespace
