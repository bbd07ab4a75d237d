#include "account/centre/CentreRules.h"
#include "account/centre/PhonePage.h"
#include "account/form/CodeCountdown.h"
#include "account/menu/MenuLayout.h"
#include "base/Files.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(CentreRules, MailAddressesAreWordsWithADottedDomain) {
    const std::pair<const char*, bool> kCases[] = {
        {"a@b.cn", true},    {"first.last@mail.example.com", true},
        {"a_b@c.d", true},   {"a@b", false},
        {"a..b@c.d", false}, {"a.b.c@d.e", false},
        {"a-b@c.d", false},  {"a@b..c", false},
        {"", false},         {" a@b.c", false},
    };
    for (const auto& [address, accepted] : kCases)
        EXPECT_EQ(IsValidMailAddress(address), accepted) << address;
}

// Two buttons counting at once: each shows and ends its own count, and the first to end leaves the other running.
TEST(CodeCountdown, EachButtonCountsAlone) {
    ui::CControlUI first;
    ui::CControlUI second;
    CodeCountdown shorter(&first);
    CodeCountdown longer(&second);
    shorter.Start(1);
    longer.Start(2);
    EXPECT_EQ(first.GetText(), "1s");
    EXPECT_EQ(second.GetText(), "2s");
    EXPECT_FALSE(first.IsEnabled());

    ASSERT_TRUE(test::WaitFor([&] { return first.GetText() == "重新获取"; }));
    EXPECT_TRUE(first.IsEnabled());
    EXPECT_TRUE(longer.IsCounting());
    EXPECT_FALSE(second.IsEnabled());
    ASSERT_TRUE(test::WaitFor([&] { return second.GetText() == "重新获取"; }));
    EXPECT_TRUE(second.IsEnabled());
}

TEST(CentreRules, NicknamesHoldSixteenUnits) {
    EXPECT_STREQ(RefuseNickname(""), "修改昵称为空");
    EXPECT_EQ(RefuseNickname("一二三四五六七八"), nullptr);
    EXPECT_EQ(RefuseNickname("abcdefghijklmnop"), nullptr);
    EXPECT_STREQ(RefuseNickname("一二三四五六七八九"), "昵称最长不能超过16个英文字符, 或8个中文字符");
    EXPECT_NE(RefuseNickname("abcdefghijklmnopq"), nullptr);
}

TEST(CentreRules, PasswordFormsStopAtTheFirstFault) {
    using enum PasswordField;
    const std::optional<std::string_view> none;
    const std::pair<PasswordForm, std::optional<PasswordRefusal>> kCases[] = {
        {{"", "abcd1234", "abcd1234"}, PasswordRefusal{Old, "请输入原密码"}},
        {{"old1", "", ""}, PasswordRefusal{New, "请输入新密码!"}},
        {{"old1", "abcdefgh", "abcdefgh"}, PasswordRefusal{New, "密码错误,密码须为8-20位字母和数字组成!"}},
        {{"old1", "12345678", "12345678"}, PasswordRefusal{New, "密码错误,密码须为8-20位字母和数字组成!"}},
        {{"old1", "abc1234", "abc1234"}, PasswordRefusal{New, "密码错误,密码须为8-20位字母和数字组成!"}},
        {{"old1", "abcd1234", ""}, PasswordRefusal{Confirm, "请输入确认密码!"}},
        {{"old1", "abcd1234", "abcd1235"}, PasswordRefusal{Confirm, "两次密码输入不一致"}},
        {{"old1", "abcd_1234", "abcd_1234"}, std::nullopt},
        {{none, "", ""}, PasswordRefusal{New, "请输入密码"}},
        {{none, "abcd1234", ""}, PasswordRefusal{Confirm, "请输入确认密码"}},
        {{none, "abcd1234", "abcd1234"}, std::nullopt},
    };
    for (const auto& [form, refusal] : kCases)
        EXPECT_EQ(CheckPasswordForm(form), refusal) << form.password << " / " << form.confirm;
}

TEST(CentreRules, TheMenuGrowsWithItsRows) {
    const int plain = MenuHeight({});
    EXPECT_EQ(MenuHeight({.wallet = true}), plain + 28);
    EXPECT_LT(MenuHeight({.signIn = false}), plain);
    EXPECT_EQ(BadgeText(0), "");
    EXPECT_EQ(BadgeText(99), "99");
    EXPECT_EQ(BadgeText(100), "99+");
}

TEST(CentreRules, OnlyTheOldNumbersFilesTakeTheNewNumber) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "centre-move";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "13800000001");
    std::filesystem::create_directories(root / "demo");
    const std::string folder = root.string() + "\\";
    ASSERT_TRUE(base::WriteFileSafe(folder + "pc-msgid-13800000001.ini", "x"));

    EXPECT_TRUE(MoveUserFiles(folder, "13800000001", "13900000002"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "13900000002"));
    EXPECT_TRUE(std::filesystem::exists(root / "pc-msgid-13900000002.ini"));
    EXPECT_FALSE(std::filesystem::exists(root / "13800000001"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "demo"));
    EXPECT_FALSE(MoveUserFiles(folder, "13700000003", "13600000004"));
    std::filesystem::remove_all(root);
}

} // namespace
