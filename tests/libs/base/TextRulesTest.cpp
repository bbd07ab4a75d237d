#include "base/TextRules.h"
#include "base/TextFormat.h"

#include <gtest/gtest.h>

TEST(TextRules, PasswordsCountChineseCharactersAsTwo) {
    const struct {
        const char* text;
        bool valid;
        bool pattern;
    } kCases[] = {
        {"abcd123", false, false},
        {"abcd1234", true, true},
        {"abcdefgh", false, true},
        {"12345678", false, true},
        {"abcd 123!", true, false},
        {"a2345678901234567890", true, true},
        {"a23456789012345678901", false, false},
        {"a1密码", false, false},
        {"a1密码密", true, false},
        {"a1密码密码密码密码密", true, false},
        {"密码密码1234", false, false},
    };
    for (const auto& [text, valid, pattern] : kCases) {
        EXPECT_EQ(IsValidPassword(text), valid) << text;
        EXPECT_EQ(IsPasswordPattern(text), pattern) << text;
    }
}

TEST(TextRules, NamesAreCutToSixteenUnitsAndHoldNoPunctuation) {
    EXPECT_EQ(CommonUtil::LimitEditText("一二三四五六七八"), "一二三四五六七八");
    EXPECT_EQ(CommonUtil::LimitEditText("a一二三四五六七八"), "a一二三四五六七");
    EXPECT_EQ(CommonUtil::LimitEditText("一二三四五六七é😀x"), "一二三四五六七é😀");

    for (const char32_t character : std::u32string_view(U"\\\"/，？`"))
        EXPECT_FALSE(CommonUtil::IsNotSpecialChar(character)) << std::uint32_t{character};
    for (const char32_t character : std::u32string_view(U"a1云-_ "))
        EXPECT_TRUE(CommonUtil::IsNotSpecialChar(character)) << std::uint32_t{character};
}

TEST(TextFormat, FileSizesChangeUnitAtTheirBounds) {
    const std::pair<int64_t, const char*> kCases[] = {
        {-1, "0K"}, {0, "0K"}, {1536, "1.50K"}, {1048575, "1024.00K"}, {1 << 20, "1.00M"}, {5LL << 30, "5.00G"}};
    for (const auto& [bytes, text] : kCases)
        EXPECT_EQ(CommonUtil::FormatFileSize(bytes), text);
}

TEST(TextFormat, TheTailOfAnAddressCannotLeaveItsFolder) {
    const std::pair<const char*, const char*> kCases[] = {{"https://host/a/图.png?v=1", "图.pngv=1"},
                                                          {"C:\\a\\b.txt", "b.txt"},
                                                          {"https://host/.?.", "__"},
                                                          {"https://host/C:evil", "C_evil"},
                                                          {"https://host/", ""}};
    for (const auto& [path, name] : kCases)
        EXPECT_EQ(util::StringU::GetFileNameFromPath(path), name);
}
