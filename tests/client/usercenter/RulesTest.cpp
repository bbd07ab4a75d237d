#include "usercenter/grants/GrantRules.h"
#include "usercenter/network/NetChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(NetCheckRules, TestAddressesNameASchemeAndAFairPort) {
    const std::tuple<const char*, const char*, int, const char*> kCases[] = {
        {"https://test.example.com", "test.example.com", 443, ""},
        {"http://127.0.0.1", "127.0.0.1", 80, ""},
        {"https://127.0.0.1:8443", "127.0.0.1", 8443, ""},
        {"ftp://host", "", 0, "should start with http:// or https://"},
        {"https://host:0", "", 0, "port number is wrong"},
        {"https://host:70000", "", 0, "port number is wrong"},
        {"https://host: 80", "", 0, "there is empty character before or after the port number"},
        {"https://host:80 ", "", 0, "there is empty character before or after the port number"},
        {"https://   :80", "", 0, "host is empty"},
    };
    for (const auto& [url, host, port, fault] : kCases) {
        const auto parsed = ParseTestUrl(url);
        if (*fault) {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << url;
            EXPECT_EQ(std::get<std::string>(parsed), fault) << url;
        } else {
            ASSERT_TRUE(std::holds_alternative<TestHost>(parsed)) << url;
            EXPECT_EQ(std::get<TestHost>(parsed).host, host);
            EXPECT_EQ(std::get<TestHost>(parsed).port, port);
        }
    }
}

TEST(NetCheckRules, PingLinesCountLosses) {
    EXPECT_EQ(PingSummary(4, 0), "Tcping统计信息:\n   数据包: 已发送 = 4 , 已接受 = 0 , 丢失 = 4 (100%失败率).\n");
    EXPECT_NE(PingSummary(4, 3).find("已接受 = 3 , 丢失 = 1 (25%失败率)"), std::string::npos);
}

TEST(GrantRules, TypedDaysAreBoundByTheDaysLeft) {
    const std::tuple<const char*, int, const char*> kCases[] = {
        {"40", 30, "30"}, {"007", 30, "7"}, {"0", 30, "0"}, {"", 30, ""}, {"99999999999", 30, "0"}, {"5", 30, "5"},
    };
    for (const auto& [typed, left, shown] : kCases)
        EXPECT_EQ(ClampGrantDays(typed, left), shown) << typed;
    constexpr int64_t kDay = 24LL * 60 * 60 * 1000;
    EXPECT_EQ(DaysLeft(12, 0, 0), 12);
    EXPECT_EQ(DaysLeft(0, 30 * kDay + kDay / 2, 0), 30);
    EXPECT_EQ(DaysLeft(0, 5, 10), 0);
}

TEST(GrantRules, AGrantStopsAtTheFirstFault) {
    const std::optional<std::string_view> byCode;
    const std::pair<GrantForm, const char*> kCases[] = {
        {{"", "2", 30, 3, true}, "请先输入被授权方账号！"},
        {{"13800000001", "", 30, 3, true}, "授权天数不能为空！"},
        {{"13800000001", "0", 30, 3, true}, "授权天数不能等于0！"},
        {{"13800000001", "31", 30, 40, true}, "授权天数不能大于云手机剩余天数！"},
        {{"13800000001", "5", 30, 3, true}, "单次授权天数不得超过3天！"},
        {{byCode, "2", 30, 3, false}, "请先阅读《Tessarune授权协议》！"},
        {{byCode, "2", 30, 3, true}, ""},
    };
    for (const auto& [form, tip] : kCases)
        EXPECT_EQ(CheckGrantForm(form).value_or(""), tip) << form.days;
}

TEST(GrantRules, ACodeIsRedeemedOnlyWhenAgreedAndOfItsLength) {
    EXPECT_EQ(CheckRedeemForm(false, "ABCDEFGHIJ", false, ""), "请先阅读《Tessarune授权协议》");
    EXPECT_EQ(CheckRedeemForm(true, "", false, ""), "请先输入授权码");
    EXPECT_EQ(CheckRedeemForm(true, "ABCDEFGHIJ", true, ""), "请先输入验证码");
    EXPECT_EQ(CheckRedeemForm(true, "ABCDEFGHI", false, ""), "授权码长度需要在10和20之间");
    EXPECT_EQ(CheckRedeemForm(true, std::string(21, 'A'), false, ""), "授权码长度需要在10和20之间");
    EXPECT_FALSE(CheckRedeemForm(true, "ABCDEFGHIJ", false, ""));
    EXPECT_FALSE(CheckRedeemForm(true, std::string(20, 'A'), true, "1234"));
}

TEST(GrantRules, GrantTimesAreShownInChinaTime) {
    GrantDetail grant;
    grant.grantMode = 2;
    grant.grantCode.expireTime = 0;
    grant.grantInfo.expireTime = 86'400'000;
    EXPECT_EQ(GrantExpiry(grant), "1970-01-01 08:00:00");
    EXPECT_EQ(GrantModeText(grant.Mode()), "授权码授权");
    EXPECT_EQ(GrantModeText(GrantMode::None), "");
}

} // namespace
