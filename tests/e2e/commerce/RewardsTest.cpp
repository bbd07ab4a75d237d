// The gift pack, the member level's daily sign-in and red beans, with the real client.

#include "ShopTest.h"
#include "base/ClipBoard.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "base/Time.h"
#include "driver/Sighting.h"

using namespace test;
using testing::ElementsAre;

namespace {

constexpr char kGiftsPath[] = "/resource/post/gifts";

class Rewards : public ShopTest {
protected:
    // A tip stands for two seconds, which the click's own wait on a loaded machine can outlast.
    void ExpectTip(const std::function<void()>& act, const std::string& text) const {
        const driver::Sighting tip(ui.InWindow("MsgTip"), "text=" + text);
        act();
        tip.Wait();
    }

    driver::Driver OpenFromMenu(const std::string& row, const std::string& window) const {
        ui.Click("btn_header");
        ui.InWindow("PersonalDataUI").Click(row);
        const driver::Driver opened = ui.InWindow(window);
        opened.WaitWindow();
        return opened;
    }

    // The paths of the service's requests from the n-th on, without "/tsr".
    std::vector<std::string> PathsSince(size_t first, const std::vector<std::string>& wanted) const {
        std::vector<std::string> paths;
        const Json::Value requests = simulator.Get("/sim/requests");
        for (Json::ArrayIndex i = static_cast<Json::ArrayIndex>(first); i < requests.size(); ++i) {
            const std::string path = requests[i]["path"].asString();
            for (const std::string& end : wanted) {
                if (path.ends_with(end))
                    paths.push_back(end);
            }
        }
        return paths;
    }
    size_t RequestCount() const { return simulator.Get("/sim/requests").size(); }
};

TEST_F(Rewards, TheGiftPackCopiesTickedCodesAndLeadsToTheActivationPage) {
    simulator.Post("/sim/gifts", Json::Value(base::ParseJson(R"({"coupons": [
                       {"couponName": "新人立减", "couponMoney": "50元", "couponCondition": "购买云手机可用", "couponType": 1},
                       {"couponName": "续费折扣", "couponMoney": "8折", "couponCondition": "续费可用", "couponType": 2},
                       {"couponName": "过期券", "couponMoney": "10元", "couponCondition": "全场", "giftStatus": 3}],
                       "generatedCodes": 3})")
                                                 .value()));
    LogInAsDemo();
    const driver::Driver pack = OpenFromMenu("btn_gift_pack", "GitfPackListUI");
    pack.Wait("text=我的礼包");
    pack.Wait("text=新人立减");
    pack.Wait("text=8");
    ASSERT_TRUE(WaitFor([&] { return simulator.Requests(kGiftsPath).size() == 2; }));
    for (const Json::Value& request : simulator.Requests(kGiftsPath)) {
        EXPECT_EQ(request["giftStatus"].asString(), "2");
        EXPECT_EQ(request["pageNum"].asString(), "1");
        EXPECT_EQ(request["pageSize"].asString(), "200");
    }
    pack.SaveShot("gift_coupons");
    pack.Click("opt_coupon_expired");
    pack.Wait("text=过期券");
    pack.SaveShot("gift_coupons_expired");
    pack.Click("opt_coupon_used");
    pack.Wait("text=暂无优惠券");

    pack.Click("opt_activication_code");
    pack.Wait("text=GIFT0003");
    pack.Click("opt_sel#0");
    pack.Click("opt_sel#1");
    pack.SaveShot("gift_codes");
    pack.Click("btn_copy_all");
    const driver::Driver box = ui.InWindow("CSaveMacroMsgBoxUI");
    box.Wait("text=激活码复制成功！");
    EXPECT_EQ(util::ClipBoard::GetClipBoardText(nullptr), "GIFT0001\nGIFT0002");
    box.Click("text=去激活");
    pack.WaitNoWindow();
    ui.WaitSelected("ac_opt_buy_device");
}

// While another program holds the clipboard open, a copy says that it failed and offers no way on to the activation.
TEST_F(Rewards, ACopyOfGiftCodesThatTheClipboardRefusesSaysSo) {
    simulator.Post("/sim/gifts", base::JsonObject({{"generatedCodes", 2}}));
    LogInAsDemo();
    const driver::Driver pack = OpenFromMenu("btn_gift_pack", "GitfPackListUI");
    pack.Click("opt_activication_code");
    pack.Wait("text=GIFT0002");
    pack.Click("opt_sel#0");
    ASSERT_TRUE(OpenClipboard(nullptr));
    const base::ScopeExit close(CloseClipboard);
    ExpectTip([&] { pack.Click("btn_copy_all"); }, "复制失败");
    ExpectTip([&] { pack.Click("btn_copy#1"); }, "复制失败");
    EXPECT_FALSE(ui.InWindow("CSaveMacroMsgBoxUI").Has("text=激活码复制成功！"));
}

TEST_F(Rewards, TickingStopsAtFiftyCodes) {
    simulator.Post("/sim/gifts", base::JsonObject({{"generatedCodes", 60}}));
    LogInAsDemo();
    const driver::Driver pack = OpenFromMenu("btn_gift_pack", "GitfPackListUI");
    pack.Click("opt_activication_code");
    pack.Wait("text=GIFT0001");
    ExpectTip([&] { pack.Click("btn_sel_all"); }, "最多可勾选50个");
    pack.WaitSelected("opt_sel#0");
    pack.Click("opt_sel#0");
    pack.WaitSelected("opt_sel#0", false);
    pack.Click("opt_sel#0");
    pack.WaitSelected("opt_sel#0");
    pack.ScrollTo("code_unused_layout", "text=GIFT0056");
    ExpectTip(
        [&] {
            pack.Click(driver::Target("opt_sel").In(driver::Target("kind=HorizontalLayout").Having("text=GIFT0056")));
        },
        "最多可勾选50个");
    pack.SaveShot("gift_codes_limit");

    // The first fifty are ticked, and only they.
    pack.Click("btn_copy_all");
    const driver::Driver box = ui.InWindow("CSaveMacroMsgBoxUI");
    box.Wait("text=激活码复制成功！");
    std::string expected;
    for (int i = 1; i <= 50; ++i)
        expected += base::Format("GIFT%04d", i) + (i < 50 ? "\n" : "");
    EXPECT_EQ(util::ClipBoard::GetClipBoardText(nullptr), expected);
    box.Click("btn_normal_cancer");
    box.WaitNoWindow();
}

TEST_F(Rewards, AFailedPageOfGiftCodesIsToldEndsTheWaitingAndIsAskedForAgain) {
    simulator.Post(
        "/sim/gifts",
        Json::Value(base::ParseJson(R"({"codes": [{"activationCode": "USED0001", "giftStatus": 1}]})").value()));
    LogInAsDemo();
    const driver::Driver pack = OpenFromMenu("btn_gift_pack", "GitfPackListUI");
    pack.Click("opt_activication_code");
    ASSERT_TRUE(WaitFor([&] { return simulator.Requests(kGiftsPath).size() == 2; }));
    simulator.FailNext("/tsr/resource/post/gifts", 1100500, "服务繁忙");
    pack.Click("opt_code_used");
    // The waiting ends as the failure is told.
    ui.InWindow("MsgBox").Wait("text=服务繁忙");
    ui.InWindow("Animation").WaitNoWindow();
    ConfirmBox("服务繁忙");
    pack.Click("opt_code_expired");
    pack.Click("opt_code_used");
    pack.Wait("text=USED0001");
    EXPECT_FALSE(pack.Has("btn_copy"));
}

TEST_F(Rewards, SigningInRunsTheChainAndShowsTheAwardAndTheNewLevel) {
    simulator.SetKnobs(R"({"signin": {"signinState": "1", "signinMonth": "2026-12-01",
        "signinTask": {"taskModule": "2", "taskCode": "daily_signin", "finishCount": 8},
        "signinSubTaskList": [{"remark": "连签10天得5红豆和10积分", "rbcAward": 5, "scoreAward": 10,
                               "conditionValueStart": 10}]},
        "assets": {"rbcAmount": 50, "scoreGrade": 2, "scoreAmount": 150, "currentScoreAmount": 100,
                   "nextScoreAmount": 200, "nextFirstRbc": "20"},
        "signinAward": {"scoreAward": 10, "rbcAward": 0, "timesAward": 30, "taskId": 7}})");
    LogInAsDemo();
    const driver::Driver level = OpenFromMenu("btn_grade", "GradeUI");
    level.WaitText("lab_grade", "LV2");
    level.WaitText("lab_finish_sign_day", "8");
    level.Wait("text=第14天");
    level.Wait("vlay_seven_reward2");
    simulator.WaitForRequest("/user/post/checkGradeRemind");
    simulator.SetKnobs(R"({"gradeRemind": {"grade": 3, "awardRbc": 50}})");
    level.SaveShot("grade_before");

    const size_t before = RequestCount();
    // The award stands for two seconds, which the click's own wait may outlast.
    const driver::Sighting award(level,
                                 driver::Target("vlay_signed_succ").Having("text=+30分钟").Having("text=+10积分"));
    level.Click("btn_sign");
    const driver::Control panel = award.Wait();
    EXPECT_FALSE(level.Has("text=+0红豆"));
    level.SaveShot("grade_signed");
    level.WaitText("lab_up_grade", "3");
    level.WaitText("lab_upgrade_rbc", "+50红豆");
    EXPECT_THAT(PathsSince(before, {"/systemTime", "/finishTaskAward", "/findUserAssets", "/findSigninTask",
                                    "/userScoreInfo", "/checkGradeRemind"}),
                ElementsAre("/systemTime", "/finishTaskAward", "/findUserAssets", "/findSigninTask", "/userScoreInfo",
                            "/checkGradeRemind"));
    // The service took the secret: the sign-in counts.
    level.WaitText("lab_finish_sign_day", "9");
    // In unscaled pixels: the window is 640 wide.
    const RECT window = level.WaitWindow().rect;
    const double scale = (window.right - window.left) / 640.0;
    EXPECT_NEAR((panel.rect.bottom - panel.rect.top) / scale, 156, 2) << "two award labels below the title";
    level.SaveShot("grade_upgrade");
    level.Click("btn_receive");
    level.WaitGone("vlay_signed_upgrade");

    const size_t signedAt = RequestCount();
    ExpectTip([&] { level.Click("btn_sign"); }, "已签到，请明天再来吧");
    EXPECT_TRUE(PathsSince(signedAt, {"/systemTime", "/finishTaskAward"}).empty());
}

TEST_F(Rewards, TheMenusSignButtonSignsInAsTheLevelWindowOpens) {
    LogInAsDemo();
    const driver::Driver level = OpenFromMenu("btn_sign", "GradeUI");
    level.WaitText("btn_sign", "今日已签到");
    level.WaitText("lab_finish_sign_day", "1");
    // The calendar heads the month that the service names, which is the present one in China time.
    level.WaitText("lab_month", std::to_string(std::stoi(util::time::FormatTime(CommonUtil::GetTimeStampMs(), "%m"))));
    level.SaveShot("grade_signed_today");
    EXPECT_EQ(simulator.Requests("/activity/post/finishTaskAward").size(), 1u);
    level.Click("btn_close");
    level.WaitNoWindow();
    // The menu now counts the day in place of its button.
    ui.Click("btn_header");
    ui.InWindow("PersonalDataUI").WaitText("lab_sign_day", "1");
}

TEST_F(Rewards, WithoutATaskTheSignButtonSendsNothing) {
    simulator.SetKnobs(R"({"signin": {"signinTask": {"taskModule": "1", "finishCount": 0}}})");
    LogInAsDemo();
    const driver::Driver level = OpenFromMenu("btn_grade", "GradeUI");
    level.Wait("text=暂无积分记录");
    const size_t before = RequestCount();
    ExpectTip([&] { level.Click("btn_sign"); }, "暂无签到任务，请明天再来吧");
    EXPECT_TRUE(PathsSince(before, {"/systemTime", "/finishTaskAward"}).empty());
}

TEST_F(Rewards, AScoreListThatFailsSaysSoAndAsksAgainOnRetry) {
    LogInAsDemo();
    simulator.FailNext("/tsr/user/post/userScoreInfo", 1100500, "服务繁忙");
    const driver::Driver level = OpenFromMenu("btn_grade", "GradeUI");
    ConfirmBox("服务繁忙");
    level.Wait("text=积分记录加载失败");
    level.SaveShot("grade_scores_failed");
    level.Click("btn_score_retry");
    level.Wait("text=暂无积分记录");
    EXPECT_EQ(simulator.Requests("/user/post/userScoreInfo").size(), 2u);
}

TEST_F(Rewards, RedBeansAreListedReceivedAndExchangedForDays) {
    simulator.SetKnobs(R"({"assets": {"rbcAmount": 1000, "scoreGrade": 1, "nextScoreAmount": 100},
        "expiringRbc": {"amount": 30, "time": 1798646400000},
        "rbcRecords": [{"typeName": "兑换时长", "amount": -100, "createTime": 1767000000000},
                       {"typeName": "每日签到", "amount": 20, "createTime": 1766900000000}],
        "waitingRewards": {"waitReceives": [{"recordId": 1, "rbcNum": 5, "reasons": "活动奖励",
                                              "giveTime": 1767100000000}]}})");
    LogInAsDemo();
    const driver::Driver records = OpenFromMenu("btn_rbc_record", "RbcRecordUI");
    records.Wait("text=红豆记录");
    records.Wait("text=-100");
    records.Wait("text=+20");
    records.Wait("text=+5");
    records.SaveShot("rbc_records");
    // A refresh while the beans are being received keeps the receive's answer.
    constexpr char kReceive[] = "/tsr/assets/post/receiveRbc";
    simulator.Override(kReceive, R"({"hold": true, "delayMs": 60000})");
    records.Click("btn_rbc_receive");
    simulator.WaitForRequest(kReceive);
    records.Click("btn_refresh");
    records.WaitGone("text=-100");
    simulator.Override(kReceive, R"({"times": 0})");
    ConfirmBox("领取成功");
    records.Wait("text=活动奖励");
    records.WaitGone("btn_rbc_receive");
    records.Click("btn_close");
    records.WaitNoWindow();

    ui.RightClick(driver::Target("tile").Having("text=PAD0001"));
    ui.InWindow("PopDevMenuUI").Click("btn_rbc_increase_time");
    const driver::Driver exchange = ui.InWindow("RbcExchangeTimeUI");
    exchange.WaitText("lab_rbc_ratio", "100颗=1天");
    exchange.WaitText("lab_rbc_count", "剩余：1005");
    exchange.Wait("lab_rbc_expire_tips");
    exchange.Click("btn_rbc_question_tips");
    const driver::Driver rules = ui.InWindow("RbcRuleUI");
    rules.Wait("text=红豆规则");
    rules.SaveShot("rbc_rules");
    rules.Click("confirm_btn");
    rules.WaitNoWindow();
    ExpectTip([&] { exchange.Click("btn_ok"); }, "请输入需要兑换的天数");
    exchange.Type("edit_exchange_day", "0");
    ExpectTip([&] { exchange.Click("btn_ok"); }, "兑换天数不能为0");
    exchange.Type("edit_exchange_day", "11");
    exchange.WaitText("lab_rbc_count", "红豆不足！");
    exchange.Type("edit_exchange_day", "9");
    exchange.WaitText("lab_rbc_count", "剩余：105");
    exchange.Type("edit_exchange_day", "");
    exchange.WaitText("lab_rbc_count", "剩余：1005");
    exchange.Type("edit_exchange_day", "9");
    exchange.WaitText("lab_rbc_count", "剩余：105");
    EXPECT_TRUE(simulator.Requests("/assets/post/rbcExChange").empty());
    exchange.SaveShot("rbc_exchange");

    const driver::Target tileTime =
        driver::Target("pad_left_time_label").In(driver::Target("tile").Having("text=PAD0001"));
    const std::string tileBefore = ui.Wait(tileTime).text;
    const int64_t expiry = simulator.Device("PAD0001")["expireTime"].asInt64();
    const size_t before = RequestCount();
    exchange.Click("btn_ok");
    const driver::Driver done = ui.InWindow("RbcMsgBox");
    const std::string timeLeft = done.Wait("lab_rbc_time").text;
    done.SaveShot("rbc_exchanged");
    // The new assets and the device's expiry are asked for side by side once the exchange is done.
    std::vector<std::string> paths;
    EXPECT_TRUE(WaitFor([&] {
        paths = PathsSince(before, {"/rbcExChange", "/findUserAssets", "/findPadInfo"});
        return paths.size() >= 3;
    }));
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(), "/rbcExChange");
    EXPECT_THAT(std::vector<std::string>(paths.begin() + 1, paths.end()),
                testing::UnorderedElementsAre("/findUserAssets", "/findPadInfo"));
    EXPECT_EQ(simulator.Requests("/assets/post/rbcExChange").front()["padTime"].asString(), "9");
    EXPECT_GE(simulator.Device("PAD0001")["expireTime"].asInt64(), expiry + 9 * 24 * 3600 * 1000LL - 1000);
    done.Click("btn_ok");
    exchange.WaitNoWindow();
    // The tile shows the new expiry.
    EXPECT_TRUE(WaitFor([&] { return ui.Wait(tileTime).text == "剩余：" + timeLeft; })) << tileBefore;
}

// However often its button is pressed, a receive is asked for once; an answer without a text tells its outcome.
TEST_F(Rewards, ARedBeanReceiveIsAskedForOnceAndToldByItsOutcome) {
    constexpr char kReceive[] = "/tsr/assets/post/receiveRbc";
    simulator.SetKnobs(R"({"waitingRewards": {"waitReceives": [{"recordId": 1, "rbcNum": 5, "reasons": "活动奖励",
                                                                 "giveTime": 1767100000000}]}})");
    LogInAsDemo();
    const driver::Driver records = OpenFromMenu("btn_rbc_record", "RbcRecordUI");
    records.Wait("text=+5");
    simulator.Override(kReceive, R"({"hold": true, "delayMs": 60000, "body": {"code": 0, "msg": ""}})");
    records.Click("btn_rbc_receive");
    simulator.WaitForRequest("/assets/post/receiveRbc");
    records.Click("btn_rbc_receive");
    simulator.Override(kReceive, R"({"times": 0})");
    ConfirmBox("领取成功");
    // The requests go one after another: a second receive would have come before the list is asked for again.
    simulator.WaitForRequest("/information/post/rbcWaitReceiveList", 2);
    EXPECT_EQ(simulator.Requests("/assets/post/receiveRbc").size(), 1u);
}

TEST_F(Rewards, RedBeanRecordsComeByCursorAsTheListIsWheeledAtItsEnd) {
    Json::Value movements(Json::arrayValue);
    for (int i = 1; i <= 130; ++i)
        movements.append(base::JsonObject(
            {{"typeName", base::Format("记录%d", i)}, {"amount", i}, {"createTime", 1767000000000LL - i * 60000LL}}));
    simulator.SetKnobs(base::WriteJson(base::JsonObject({{"rbcRecords", movements}})));
    LogInAsDemo();
    const driver::Driver records = OpenFromMenu("btn_rbc_record", "RbcRecordUI");
    records.Wait("text=记录1");
    records.ScrollTo("list_rbc", "text=记录130");
    // No further page: wheeling at the end sends nothing more before the refresh's first page.
    records.Wheel("list_rbc", -3);
    records.Click("btn_refresh");
    ASSERT_TRUE(WaitFor([&] { return simulator.Requests("/assets/post/rbcRecords").size() >= 3; }));
    std::vector<std::string> cursors;
    for (const Json::Value& request : simulator.Requests("/assets/post/rbcRecords"))
        cursors.push_back(request["nextCursor"].asString());
    EXPECT_THAT(cursors, ElementsAre("", "100", ""));
    records.Wait("text=记录1");
}

TEST_F(Rewards, WithoutRedBeansTheRecordsSayNoneAndAFailureIsTold) {
    LogInAsDemo();
    simulator.SetKnobs(R"({"assets": {"rbcAmount": 0}})");
    driver::Driver records = OpenFromMenu("btn_rbc_record", "RbcRecordUI");
    records.Wait("text=暂无红豆记录");
    records.SaveShot("rbc_empty");
    simulator.FailNext("/tsr/assets/post/rbcRecords", 500, "");
    records.Click("btn_refresh");
    ConfirmBox("获取数据失败!");
}

} // namespace
