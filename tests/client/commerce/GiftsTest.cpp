#include "commerce/gifts/CodeTicks.h"
#include "commerce/gifts/GiftLooks.h"
#include "commerce/gifts/GiftPager.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(GiftPager, PagesRunFromOneToTheLastThatTheServiceNamedOneAtATime) {
    int64_t now = 1'700'000'000'000;
    GiftPager pager([&] { return now; });
    const auto first = pager.Next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pageNum, 1);
    EXPECT_FALSE(pager.Next()) << "one request at a time";
    EXPECT_FALSE(pager.OnWheelAtEnd());
    // A failure asks for the same page again.
    EXPECT_TRUE(pager.Take(first->ticket, false));
    const auto again = pager.Next();
    EXPECT_EQ(again->pageNum, 1);
    EXPECT_TRUE(pager.Take(again->ticket, true, 2));
    const auto second = pager.Next();
    EXPECT_EQ(second->pageNum, 2);
    EXPECT_TRUE(pager.Take(second->ticket, true, 2));
    EXPECT_FALSE(pager.HasMore());
    EXPECT_FALSE(pager.Next());
    EXPECT_FALSE(pager.OnWheelAtEnd());
}

TEST(GiftPager, AReplyWithoutALastPageEndsTheListAfterItsFirstPage) {
    GiftPager pager([] { return int64_t{0}; });
    EXPECT_TRUE(pager.Take(pager.Next()->ticket, true));
    EXPECT_FALSE(pager.Next());
}

TEST(GiftPager, TheWheelAsksAtMostOnceASecondAndAReloadDropsEarlierReplies) {
    int64_t now = 1'700'000'000'000;
    GiftPager pager([&] { return now; });
    pager.Take(pager.Next()->ticket, true, 9);
    EXPECT_TRUE(pager.OnWheelAtEnd());
    now += 999;
    EXPECT_FALSE(pager.OnWheelAtEnd());
    now += 1;
    EXPECT_TRUE(pager.OnWheelAtEnd());

    const auto dropped = pager.Next();
    pager.Reload();
    const auto fresh = pager.Next();
    ASSERT_TRUE(dropped && fresh);
    EXPECT_EQ(fresh->pageNum, 1);
    EXPECT_FALSE(pager.Take(dropped->ticket, true, 9));
    EXPECT_TRUE(pager.Busy());
    EXPECT_TRUE(pager.Take(fresh->ticket, true, 9));
}

// Whatever order the kit gives the click and the change, the box reports its new state here.
TEST(CodeTicks, TheFiftyFirstTickIsRefusedAndUntickingMakesRoom) {
    CodeTicks ticks;
    for (int i = 0; i < CodeTicks::kLimit; ++i)
        ASSERT_TRUE(ticks.OnToggled(true));
    EXPECT_FALSE(ticks.OnToggled(true));
    EXPECT_EQ(ticks.Count(), 50);
    EXPECT_TRUE(ticks.OnToggled(false));
    EXPECT_EQ(ticks.Count(), 49);
    EXPECT_TRUE(ticks.OnToggled(true));
    ticks.UntickAll();
    EXPECT_TRUE(ticks.OnToggled(false));
    EXPECT_EQ(ticks.Count(), 0) << "never below nothing";
}

TEST(CodeTicks, SelectAllTicksTheFirstFiftyWhateverWasTickedBefore) {
    struct Case {
        int ticked;
        int cards;
        int first;
        bool allTicked;
    };
    for (const Case& c : {Case{0, 60, 50, false}, Case{3, 60, 50, false}, Case{0, 7, 7, true}, Case{2, 0, 0, false}}) {
        CodeTicks ticks;
        for (int i = 0; i < c.ticked; ++i)
            ticks.OnToggled(true);
        EXPECT_EQ(ticks.TickFirst(c.cards), c.first) << c.cards;
        EXPECT_EQ(ticks.Count(), c.first);
        EXPECT_EQ(ticks.AllTicked(c.cards), c.allTicked) << c.cards;
    }
}

TEST(GiftLooks, ACouponsValueSplitsAtItsUnit) {
    struct Case {
        const char* money;
        const char* amount;
        const char* unit;
    };
    for (const Case& c : {Case{"8折", "8", "折"}, Case{"50元", "50", "元"}, Case{"8.5折起", "8.5", "折起"},
                          Case{"免单", "免单", ""}, Case{"", "", ""}}) {
        const gifts::CouponMoney money = gifts::SplitCouponMoney(c.money);
        EXPECT_EQ(money.amount, c.amount) << c.money;
        EXPECT_EQ(money.unit, c.unit) << c.money;
    }
}

TEST(GiftLooks, UnusedCouponsExpiringFirstComeFirstAndTheOthersLatestFirst) {
    const std::vector<GiftCoupInfo> coupons{{.couponName = "a", .couponType = 2, .endTime = 200},
                                            {.couponName = "b", .couponType = 1, .endTime = 200},
                                            {.couponName = "c", .couponType = 9, .endTime = 100},
                                            {.couponName = "d", .couponType = 0, .endTime = 300}};
    const auto names = [](std::vector<GiftCoupInfo> list, GiftState state) {
        gifts::SortCoupons(list, state);
        std::vector<std::string> order;
        for (const GiftCoupInfo& coupon : list)
            order.push_back(coupon.couponName);
        return order;
    };
    EXPECT_THAT(names(coupons, GiftState::Unused), ElementsAre("c", "b", "a", "d"));
    EXPECT_THAT(names(coupons, GiftState::Expired), ElementsAre("d", "a", "b", "c"));
}

TEST(GiftLooks, AShortListOfCouponsTakesTheHeightOfItsRows) {
    EXPECT_EQ(gifts::CouponListHeight(0), std::nullopt);
    EXPECT_EQ(gifts::CouponListHeight(1), 100);
    EXPECT_EQ(gifts::CouponListHeight(2), 100);
    EXPECT_EQ(gifts::CouponListHeight(3), 212);
    EXPECT_EQ(gifts::CouponListHeight(4), 212);
    EXPECT_EQ(gifts::CouponListHeight(5), std::nullopt);
}

} // namespace
