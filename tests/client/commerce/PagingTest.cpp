#include "base/Time.h"
#include "commerce/CursorPager.h"
#include "commerce/orders/OrderLooks.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

class Paging : public testing::Test {
protected:
    int64_t now = 1'700'000'000'000;
    CursorPager pager{[this] { return now; }};
};

TEST_F(Paging, OnePageAtATimeFromTheTimeOfTheFirstRequest) {
    const auto first = pager.Next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->cursor, now);
    EXPECT_FALSE(pager.Next());
    EXPECT_FALSE(pager.OnWheelAtEnd());
    EXPECT_TRUE(pager.Take(first->ticket, true, true, 555));

    const auto second = pager.Next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->cursor, 555);
    // A failure asks for the same page again.
    EXPECT_TRUE(pager.Take(second->ticket, false));
    EXPECT_EQ(pager.Next()->cursor, 555);
}

TEST_F(Paging, TheWheelAsksAtMostOnceASecondAndNeverAfterTheLastPage) {
    pager.Take(pager.Next()->ticket, true, true, 1);
    EXPECT_TRUE(pager.OnWheelAtEnd());
    now += 999;
    EXPECT_FALSE(pager.OnWheelAtEnd());
    now += 1;
    EXPECT_TRUE(pager.OnWheelAtEnd());
    now -= 5000;
    EXPECT_FALSE(pager.OnWheelAtEnd());

    now += 10'000;
    pager.Take(pager.Next()->ticket, true, false, 2);
    EXPECT_FALSE(pager.HasMore());
    EXPECT_FALSE(pager.OnWheelAtEnd());
    EXPECT_FALSE(pager.Next());
}

// Without a cursor to go on from, a further request would only bring the first page again, and with the cursor just
// sent the same page.
TEST_F(Paging, MorePagesWithoutACursorThatMovesOnEndTheList) {
    for (const int64_t cursor : {int64_t{0}, int64_t{-5}, now}) {
        pager.Reload();
        EXPECT_TRUE(pager.Take(pager.Next()->ticket, true, true, cursor));
        EXPECT_FALSE(pager.HasMore()) << cursor;
        EXPECT_FALSE(pager.OnWheelAtEnd()) << cursor;
        EXPECT_FALSE(pager.Next()) << cursor;
    }
}

TEST(CursorAfter, OnlyAPositiveCursorOtherThanTheOneSentAsksForAFurtherPage) {
    struct Case {
        int64_t sent;
        bool hasNext;
        int64_t named;
        std::optional<int64_t> next;
    };
    for (const Case& c : {Case{0, true, 555, 555}, Case{555, true, 554, 554}, Case{555, true, 556, 556},
                          Case{555, true, 555, std::nullopt}, Case{555, false, 554, std::nullopt},
                          Case{0, true, 0, std::nullopt}, Case{555, true, -1, std::nullopt}}) {
        EXPECT_EQ(CursorAfter(c.sent, c.hasNext, c.named), c.next) << c.sent << " " << c.named;
    }
}

TEST_F(Paging, AReloadDropsTheReplyOfTheRequestBefore) {
    pager.Take(pager.Next()->ticket, true, false, 9);
    const auto before = pager.Next();
    EXPECT_FALSE(before);
    pager.Reload();
    const auto earlier = pager.Next();
    pager.Reload();
    const auto fresh = pager.Next();
    ASSERT_TRUE(earlier && fresh);
    EXPECT_FALSE(pager.Take(earlier->ticket, true, false, 1));
    EXPECT_TRUE(pager.Busy());
    EXPECT_EQ(fresh->cursor, now);
    EXPECT_TRUE(pager.Take(fresh->ticket, true, true, 7));
}

TEST(OrderLooks, MoneyAndTimesReadTheSameInAnyZone) {
    EXPECT_EQ(orders::Money(1990), "19.90");
    EXPECT_EQ(orders::Money(5), "0.05");
    for (const char* zone : {"UTC", "PST8PDT", "JST-9"}) {
        _putenv_s("TZ", zone);
        _tzset();
        EXPECT_EQ(orders::OrderTime(0), "1970/01/01 08:00:00") << zone;
    }
    _putenv_s("TZ", "");
    _tzset();
}

TEST(OrderLooks, StatesHaveTheirImages) {
    for (const int failed : {1, 4, 6, 7, 8, 12, 14, 18, 19, 22, 25})
        EXPECT_STREQ(orders::DeviceStateImage(failed), "Order/buy_failed.png") << failed;
    EXPECT_STREQ(orders::DeviceStateImage(24), "Order/buy_success.png");
    // An order waiting to be paid, or in a state of no known outcome, is not shown as bought.
    for (const int open : {0, 2})
        EXPECT_STREQ(orders::DeviceStateImage(open), "") << open;
    EXPECT_STREQ(orders::SpeedStateImage(24), "Order/order_success.png");
    EXPECT_STREQ(orders::SpeedStateImage(1), "Order/order_failed.png");
}

} // namespace
