#include "commerce/cashier/ShopRules.h"
#include "base/Json.h"
#include "commerce/cashier/PageCalls.h"
#include "shell/WindowMessages.h"

#include <gmock/gmock.h>

namespace {

TEST(ShopRules, FreeSpeedUpIsToldInWholeHoursAndDays) {
    const std::pair<int, const char*> kCases[] = {
        {2000, "恭喜获得免费加速1天9小时"}, {90, "恭喜获得免费加速1小时"}, {91, "恭喜获得免费加速2小时"},
        {20, "恭喜获得免费加速1小时"},      {1439, "恭喜获得免费加速1天"}, {2880, "恭喜获得免费加速2天"},
        {0, "恭喜获得免费加速1小时"},
    };
    for (const auto& [minutes, text] : kCases)
        EXPECT_EQ(shop::FreeSpeedText(minutes), text) << minutes;
}

TEST(ShopRules, TheCountdownShowsAtMostNinetyNineHours) {
    using Parts = std::array<int, 3>;
    EXPECT_EQ(shop::CountdownParts(3600), (Parts{1, 0, 0}));
    EXPECT_EQ(shop::CountdownParts(60), (Parts{0, 1, 0}));
    EXPECT_EQ(shop::CountdownParts(100 * 3600 + 61), (Parts{99, 1, 1}));
    EXPECT_EQ(shop::CountdownParts(-5), (Parts{0, 0, 0}));

    const int64_t now = 1'000'000'000;
    const std::vector<GiftBoxCoupon> coupons{{.couponEndTime = now + 30 * 60'000},
                                             {.couponEndTime = now + 90 * 60'000}};
    EXPECT_EQ(shop::LatestCouponEnd(coupons, now), 90 * 60);
    EXPECT_EQ(shop::LatestCouponEnd({{.couponEndTime = now - 5000}}, now), 0);
}

TEST(ShopRules, ACouponOpensTheCashierWithItsFirstGoodsEncoded) {
    const GiftBoxCoupon coupon{.couponId = 77,
                               .supportGoods = {{.goodsId = 5, .goodsType = "月卡&x=1", .padType = "ANDROID"},
                                                {.goodsId = 6, .goodsType = "other", .padType = "IOS"}}};
    EXPECT_EQ(shop::CouponQuery("new", coupon),
              "&action=new&goodsId=5&goodsType=%E6%9C%88%E5%8D%A1%26x%3D1&padType=ANDROID&couponId=77");
    EXPECT_EQ(shop::CouponQuery("renew", {.couponId = 1}), "");
}

TEST(ShopRules, OnlyEmptyOrJsonArgumentsGoIntoAScript) {
    for (const char* accepted : {"", "{}", R"({"a": [1, "b"]})", "[1]", "\"text\""})
        EXPECT_TRUE(shop::IsScriptArgument(accepted)) << accepted;
    for (const char* refused : {"alert(1)", "{} ); alert(1", "{", "undefined"})
        EXPECT_FALSE(shop::IsScriptArgument(refused)) << refused;
}

TEST(ShopRules, APaymentCallGivesItsPayInfoText) {
    EXPECT_EQ(shop::ReadPayInfo(R"({"payInfo": "a=1&b=云"})"), "a=1&b=云");
    for (const char* refused : {"", "a=1", "[]", R"({"payInfo": ""})", R"({"payInfo": 5})", R"({"other": "a"})"})
        EXPECT_EQ(shop::ReadPayInfo(refused), "") << refused;
}

TEST(ShopRules, AnAdvertLeadsToAWebPageOrAPageOfTheMainWindow) {
    const auto advert = [](const Json::Value& link) {
        return base::WriteJson(base::JsonObject({{"linkParametersJson", base::WriteJson(link)}}));
    };
    const auto page = [&](const char* type) {
        const auto target = shop::ReadAdvert(advert(base::JsonObject({{"linkType", "3"}, {"appPageType", type}})));
        return target ? target->message : ~0u;
    };
    EXPECT_EQ(page("1"), WM_PC_GOTO_CASHIER);
    EXPECT_EQ(page("2"), WM_PC_GOTO_CASHIER);
    EXPECT_EQ(page("3"), WM_PC_GOTO_PAD_PAGE);
    EXPECT_EQ(page("4"), WM_PC_GOTO_SPEED_CASHIER);
    EXPECT_EQ(page("5"), 0u);

    const auto link = [&](const char* webLink) {
        const auto target = shop::ReadAdvert(advert(base::JsonObject({{"linkType", "2"}, {"webLink", webLink}})));
        return target ? target->webLink : "refused";
    };
    EXPECT_EQ(link("https://a.test/x"), "https://a.test/x");
    EXPECT_EQ(link("file:///c:/windows/notepad.exe"), "");
    EXPECT_EQ(link(""), "");

    EXPECT_FALSE(shop::ReadAdvert("not json"));
    EXPECT_FALSE(shop::ReadAdvert(R"({"linkParametersJson": "not json"})"));
    EXPECT_EQ(shop::ReadAdvert(R"({"linkParametersJson": 5})")->message, 0u);
}

} // namespace
