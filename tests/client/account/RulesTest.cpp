#include "account/form/InputRules.h"
#include "account/login/LoginOutcome.h"

#include <gtest/gtest.h>

namespace {

TEST(LoginRules, EachCodeHasItsOutcome) {
    using enum LoginOutcome;
    const std::pair<int, LoginOutcome> kCases[] = {
        {2, PictureCode},        {3, ForcedUpdate},     {4, Refused},        {1102004, Refused},
        {1102007, PictureCode},  {1102073, NewDevice},  {1142001, Refused},  {1142002, VersionCheck},
        {1142005, VersionCheck}, {1100006, LeftToPage}, {-9999, LeftToPage}, {-2, Refused},
    };
    for (const auto& [code, outcome] : kCases)
        EXPECT_EQ(ClassifyLoginReply({.code = code}), outcome) << code;
}

TEST(LoginRules, AnUpdateOfferIsReadFromItsOwnMemberOnly) {
    constexpr char kReply[] = R"({"response": {"updateMust": 1, "versionCode": "4.12.28"}, "resultInfo": "text"})";
    EXPECT_EQ(ReadUpdateOffer(LoginOutcome::VersionCheck, kReply).value().versionCode, "4.12.28");
    EXPECT_FALSE(ReadUpdateOffer(LoginOutcome::ForcedUpdate, kReply));
    EXPECT_FALSE(ReadUpdateOffer(LoginOutcome::VersionCheck, "<html>"));
}

TEST(LoginRules, TextsAreShapedForTheUser) {
    EXPECT_EQ(Exclaim("密码错误"), "密码错误！");
    EXPECT_EQ(Exclaim("错误！请重试"), "错误！请重试");
    EXPECT_EQ(Exclaim("no!"), "no!");
    EXPECT_EQ(MaskPhone("13812345678"), "138****5678");
    EXPECT_EQ(MaskPhone("demo"), "dem****");
    EXPECT_EQ(MaskPhone("ab"), "ab");
}

TEST(LoginRules, InputIsJudgedByItsRule) {
    const std::tuple<TextRule, const char*, bool> kCases[] = {
        {IsAccountText, "a.b-c_d@E9", true},
        {IsAccountText, "a b", false},
        {IsAccountText, "账号", false},
        {IsLettersAndDigits, "", true},
        {IsLettersAndDigits, "a1,", false},
        {IsWithinPhoneLength, "13812345678", true},
        {IsWithinPhoneLength, "138123456789", false},
        {IsWithinPhoneLength, "238123456789", true},
        {IsPhoneNumber, "13812345678x", true},
        {IsPhoneNumber, "1381234567", false},
        {IsPhoneNumber, "23812345678", false},
        {IsPlainPassword, "abcdefg1", true},
        {IsPlainPassword, "abcdefgh", false},
        {IsPlainPassword, "abcdefg1!", false},
    };
    for (const auto& [rule, text, holds] : kCases)
        EXPECT_EQ(rule(text), holds) << text;
}

} // namespace
