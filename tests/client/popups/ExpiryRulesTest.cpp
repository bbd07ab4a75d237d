/*
 * Pins the rules behind the expiry reminder without opening a window: a reply is parsed into kinds
 * of device, the number of kinds picks a layout, the largest kind fills the renewal parameters,
 * and a stored day with its count decides whether the dialog may come again. The tests pass the
 * day in as text, so they do not depend on the clock.
 */
#include "popups/expiring/ExpiryRules.h"

#include <gmock/gmock.h>

namespace {

TEST(ExpiryRules, TheLayoutFollowsTheNumberOfKinds) {
    struct Case {
        size_t kinds;
        int columns, tileHeight, tileWidth, contentHeight;
        bool scrolls;
    };
    // In three columns, 7 kinds take 3 rows and 12 take 4, and a row after the first adds 66 to
    // the content height: 386, 518, 584. The fifth row that 14 kinds need adds nothing and turns
    // on scrolling instead.
    for (const Case& c :
         {Case{1, 1, 46, 240, 376, false}, Case{2, 2, 58, 116, 386, false}, Case{3, 3, 58, 74, 386, false},
          Case{7, 3, 58, 74, 518, false}, Case{12, 3, 58, 74, 584, false}, Case{14, 3, 58, 74, 584, true}}) {
        const ExpiryLayout layout = ChooseExpiryLayout(c.kinds);
        SCOPED_TRACE(c.kinds);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.tileHeight, c.tileHeight);
        EXPECT_EQ(layout.tileWidth, c.tileWidth);
        EXPECT_EQ(layout.contentHeight, c.contentHeight);
        EXPECT_EQ(layout.scrolls, c.scrolls);
    }
}

TEST(ExpiryRules, TheRenewalNamesTheLargestKindAndASingleDevice) {
    PadExpireData data{
        .padNum = 1,
        .list = {{.expirePadNum = 1, .goodsType = 4, .padBigType = 2, .padGrade = "12", .padCode = "PAD0001"}}};
    EXPECT_EQ(MakeRenewParameters(data), "&action=renew&origin=renewTips&padType=ANDRIOD&goodsType=4&padCode=PAD0001"
                                         "&padGrade=12&padBigType=2");

    // Two kinds tie at 3 devices and the earlier one wins, so goods type 7 is named, not 8. With
    // padNum at 4 the code stays empty although that kind has one.
    data.padNum = 4;
    data.list.push_back({.expirePadNum = 3, .goodsType = 7, .android = false, .padGrade = "9", .padCode = "PAD0009"});
    data.list.push_back({.expirePadNum = 3, .goodsType = 8, .padGrade = "13"});
    EXPECT_EQ(MakeRenewParameters(data),
              "&action=renew&origin=renewTips&padType=IOS&goodsType=7&padCode=&padGrade=9&padBigType=0");
}

TEST(ExpiryRules, WithoutDataTheRenewalNamesNoDevice) {
    EXPECT_EQ(MakeRenewParameters({}),
              "&action=renew&origin=renewTips&padType=ANDRIOD&goodsType=0&padCode=&padGrade=&padBigType=0");
}

TEST(ExpiryRules, TheDialogComesAsOftenADayAsTheLimitSays) {
    const std::string today = "20261228";
    ShowingCount count{"00000000", 0};
    int shown = 0;
    for (int chance = 0; chance < 5; ++chance) {
        if (MayShowAgain(count, today, 3)) {
            count = CountShowing(count, today);
            ++shown;
        }
    }
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(MayShowAgain(count, "20261229", 3));
    EXPECT_EQ(CountShowing(count, "20261229").count, 1);
    // Nothing more on a day that had one, but the first of a new day.
    EXPECT_FALSE(MayShowAgain({today, 1}, today, 0));
    EXPECT_TRUE(MayShowAgain({today, 1}, "20261229", 0));
    EXPECT_FALSE(MayShowAgain({today, 1}, today, 1));
}

TEST(ExpiryRules, TheReplyKeepsOnlyKindsWithDevices) {
    const auto data = PadExpireData::Parse(base::ParseJson(R"({"padNum": 3, "surplusHours": 5,
        "expirePadInfos": [{"expirePadNum": 2, "padGradeName": "安卓12", "padCode": "A"}, {"expirePadNum": 0}],
        "iosExpirePadInfos": {"expirePadNum": 1, "padGradeName": "iPhone 13"}})")
                                               .value());
    ASSERT_TRUE(data);
    // The kind with 0 devices is dropped, and the iOS kind, which arrives as a single object,
    // follows the listed ones under a fixed name.
    ASSERT_EQ(data->list.size(), 2u);
    EXPECT_TRUE(data->list[0].android);
    EXPECT_EQ(data->list[1].padGradeName, "IOS");
    EXPECT_FALSE(data->list[1].android);
    EXPECT_EQ(data->surplusHours, 5);
}

} // namespace
