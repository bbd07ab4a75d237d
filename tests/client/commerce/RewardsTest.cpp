#include "commerce/rewards/GradeMaths.h"
#include "commerce/rewards/RbcExchange.h"
#include "commerce/rewards/SigninChain.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(SigninChain, ASignInRunsFromTheClockToTheLevelAndRefreshesGoOnWhenTheyFail) {
    SigninChain chain;
    EXPECT_EQ(chain.Start(), SigninStep::SystemTime);
    EXPECT_EQ(chain.Start(), SigninStep::None) << "one sign-in at a time";
    EXPECT_EQ(chain.OnReply(SigninStep::SystemTime, true), SigninStep::FinishTask);
    EXPECT_EQ(chain.OnReply(SigninStep::FinishTask, true), SigninStep::Assets);
    EXPECT_EQ(chain.OnReply(SigninStep::Assets, false), SigninStep::SigninTask);
    EXPECT_EQ(chain.OnReply(SigninStep::SigninTask, false), SigninStep::ScoreRecords);
    EXPECT_EQ(chain.OnReply(SigninStep::ScoreRecords, false), SigninStep::ShowAward);
    EXPECT_EQ(chain.OnAwardShown(), SigninStep::GradeRemind);
    EXPECT_EQ(chain.OnReply(SigninStep::GradeRemind, true), SigninStep::None);
    EXPECT_FALSE(chain.Running());
    EXPECT_EQ(chain.Start(), SigninStep::SystemTime);
}

TEST(SigninChain, AFailedClockOrSignInEndsItAndStrayRepliesLeadNowhere) {
    for (const SigninStep failing : {SigninStep::SystemTime, SigninStep::FinishTask}) {
        SigninChain chain;
        chain.Start();
        if (failing == SigninStep::FinishTask)
            chain.OnReply(SigninStep::SystemTime, true);
        EXPECT_EQ(chain.OnReply(SigninStep::ScoreRecords, true), SigninStep::None) << "not under way";
        EXPECT_EQ(chain.OnAwardShown(), SigninStep::None);
        EXPECT_EQ(chain.OnReply(failing, false), SigninStep::None);
        EXPECT_FALSE(chain.Running());
    }
}

TEST(GradeMaths, TheStripShowsTheWeekOfTheLastSignedDay) {
    struct Case {
        int signedDays;
        int first;
        int last;
    };
    for (const Case& c : {Case{0, 1, 7}, Case{1, 1, 7}, Case{7, 1, 7}, Case{8, 8, 14}, Case{14, 8, 14},
                          Case{15, 15, 21}, Case{31, 29, 35}, Case{-3, 1, 7}}) {
        const grade::Week week = grade::WeekOf(c.signedDays);
        EXPECT_EQ(week.first, c.first) << c.signedDays;
        EXPECT_EQ(week.last, c.last) << c.signedDays;
    }
}

TEST(GradeMaths, TheMarkerStandsOverItsColumnAndIsTallerForTwoRewards) {
    struct Case {
        int day;
        int rbc;
        int score;
        bool tall;
        int left;
        int top;
        std::vector<std::string> labels;
    };
    for (const Case& c :
         {Case{10, 5, 10, true, 309, 242, {"+10积分", "+5红豆"}}, Case{10, 5, 0, false, 309, 262, {"+5红豆"}},
          Case{7, 0, 3, false, 577, 262, {"+3积分"}}, Case{14, 0, 0, false, 577, 262, {}}}) {
        const grade::Marker marker = grade::PlaceMarker(c.day, c.rbc, c.score);
        EXPECT_EQ(marker.tall, c.tall) << c.day;
        EXPECT_EQ(marker.left, c.left) << c.day;
        EXPECT_EQ(marker.right, c.left + 50) << c.day;
        EXPECT_EQ(marker.top, c.top) << c.day;
        EXPECT_EQ(marker.bottom, 286) << c.day;
        EXPECT_EQ(marker.labels, c.labels) << c.day;
    }
}

TEST(GradeMaths, TheNextMilestoneIsTheFirstByDayNotYetBehind) {
    const std::vector<SigninMilestone> milestones{{.remark = "c", .conditionValueStart = 21},
                                                  {.remark = "a", .conditionValueStart = 3},
                                                  {.remark = "b", .conditionValueStart = 10}};
    EXPECT_EQ(grade::NextMilestone(milestones, 0)->remark, "a");
    EXPECT_EQ(grade::NextMilestone(milestones, 3)->remark, "a");
    EXPECT_EQ(grade::NextMilestone(milestones, 4)->remark, "b");
    EXPECT_FALSE(grade::NextMilestone(milestones, 22));

    const SigninMilestone both{.remark = "连签10天得5红豆和10积分，再得5红豆", .scoreAward = 10, .rbcAward = 5};
    EXPECT_EQ(grade::MarkRemark(both), "连签10天得<c #FF616A>5红豆</c>和<c #FF616A>10积分</c>，再得5红豆");
}

TEST(GradeMaths, ProgressStaysWithinTheLevelAndTheSuccessPanelGrowsWithItsAwards) {
    EXPECT_EQ(grade::LevelProgress({.scoreAmount = 150, .currentScoreAmount = 100, .nextScoreAmount = 200}), 50);
    EXPECT_EQ(grade::LevelProgress({.scoreAmount = 900, .currentScoreAmount = 100, .nextScoreAmount = 200}), 100);
    EXPECT_EQ(grade::LevelProgress({.scoreAmount = 50, .currentScoreAmount = 100, .nextScoreAmount = 200}), 0);
    EXPECT_EQ(grade::LevelProgress({.scoreAmount = 50, .currentScoreAmount = 100, .nextScoreAmount = 100}), 0);

    EXPECT_THAT(grade::AwardLabels(10, 0, 30), ElementsAre("+10积分", "+30分钟"));
    EXPECT_THAT(grade::AwardLabels(0, 5, 0), ElementsAre("+5红豆"));
    EXPECT_EQ(grade::SuccessPanelHeight(2 + 2), 156);
    EXPECT_EQ(grade::SuccessPanelHeight(2 + 1), 136);
    EXPECT_EQ(grade::SuccessPanelHeight(2 + 3), 176);
}

TEST(GradeMaths, TheSignButtonOffersWhatTheTaskAndTodayAllow) {
    SigninInfo signin;
    signin.signinTask.taskModule = "1";
    EXPECT_EQ(grade::OfferOf(signin, false), grade::SignOffer::NoTask);
    EXPECT_EQ(grade::OfferOf(signin, true), grade::SignOffer::NoTask);
    signin.signinTask.taskModule = "2";
    EXPECT_EQ(grade::OfferOf(signin, true), grade::SignOffer::SignedToday);
    EXPECT_EQ(grade::OfferOf(signin, false), grade::SignOffer::SignIn);
}

TEST(GradeMaths, TheCalendarHeadsTheNamedMonthElseTheSignedDaysElseThePresentOne) {
    // In milliseconds: 2026-11-20 08:00 and 2026-12-01 04:00 in China time, which is 2026-11-30 20:00 in UTC.
    constexpr int64_t kNovember = 1795132800000;
    constexpr int64_t kDecemberInChina = 1796068800000;
    constexpr int64_t kJanuary = 1799971200000;
    struct Case {
        const char* signinMonth;
        std::vector<int64_t> signedAt;
        int month;
    };
    const Case cases[] = {
        {"2026-12-01", {kNovember}, 12}, {"2026-3", {}, 3},     {"", {kNovember, kDecemberInChina}, 12},
        {"十二月", {kNovember}, 11},     {"2026-13-01", {}, 1}, {"2026-00-01", {0}, 1},
    };
    for (const Case& c : cases) {
        SigninInfo signin;
        signin.signinMonth = c.signinMonth;
        for (const int64_t at : c.signedAt)
            signin.userSigninList.push_back({.finishDay = 1, .finishTime = at});
        EXPECT_EQ(grade::MonthShown(signin, kJanuary), c.month) << c.signinMonth;
    }
}

TEST(RbcExchange, TheRemainderIsTheBalanceLessTheDaysAtTheRate) {
    struct Case {
        int64_t balance;
        const char* days;
        int64_t rate;
        const char* shown;
    };
    for (const Case& c : {Case{1000, "10", 100, "红豆不足！"}, Case{1000, "9", 100, "剩余：100"},
                          Case{1000, "0", 100, "剩余：1000"}, Case{1000, "12", 0, "剩余：1000"},
                          Case{5'000'000, "1", 100, "剩余：100w+"}, Case{1000, "x9", 100, "剩余：1000"},
                          // Days times the rate would pass 32 bits.
                          Case{1000, "99999", 100'000, "红豆不足！"}}) {
        EXPECT_EQ(rbc::RemainderText(c.balance, rbc::DaysOf(c.days), c.rate), c.shown) << c.days;
    }
    EXPECT_EQ(rbc::BalanceText(1'000'000), "剩余：1000000");
    EXPECT_EQ(rbc::BalanceText(1'000'001), "剩余：100w+");
}

TEST(RbcExchange, EmptyOrNoDaysAreRefusedBeforeAnythingIsSent) {
    EXPECT_EQ(rbc::RefuseDays(""), "请输入需要兑换的天数");
    EXPECT_EQ(rbc::RefuseDays("0"), "兑换天数不能为0");
    EXPECT_EQ(rbc::RefuseDays("00"), "兑换天数不能为0");
    EXPECT_EQ(rbc::RefuseDays("7"), std::nullopt);
}

} // namespace
