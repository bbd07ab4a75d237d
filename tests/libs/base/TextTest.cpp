#include "base/Text.h"
#include "base/Encoding.h"
#include "base/Handles.h"
#include "base/OutsideInput.h"
#include "base/Process.h"
#include "base/Time.h"

#include <gmock/gmock.h>
#include <shellapi.h>

#include "support/HostFiles.h"
#include "support/Wait.h"

using testing::ElementsAre;

TEST(Text, CutsFallOnCharacterBoundaries) {
    const std::string_view text = "a云😀";
    const std::string_view byBytes[] = {"", "a", "a", "a", "a云", "a云", "a云", "a云", "a云😀", "a云😀"};
    for (size_t limit = 0; limit < std::size(byBytes); ++limit)
        EXPECT_EQ(base::CutText(text, limit), byBytes[limit]) << limit;

    EXPECT_EQ(base::TextUnits(text), 5u);
    EXPECT_EQ(base::CutTextToUnits(text, 2), "a");
    EXPECT_EQ(base::CutTextToUnits(text, 4), "a云");
}

TEST(Text, MalformedUtf8IsRecognised) {
    for (const char* bytes : {"\x80", "\xE4\xBA", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xD4\xC6"})
        EXPECT_FALSE(base::IsValidUtf8(bytes)) << testing::PrintToString(bytes);
    EXPECT_TRUE(base::IsValidUtf8("aé云😀\xEF\xBF\xBD"));
}

TEST(Text, SplitsReplacesAndTrims) {
    EXPECT_THAT(util::StringU::Split(",a;;b,", ",;"), ElementsAre("a", "b"));
    EXPECT_THAT(base::SplitFields("a||||b||", "||"), ElementsAre("a", "", "b", ""));
    EXPECT_EQ(util::StringU::ReplaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(util::StringU::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(TrimString("  \r\r\n\t a\n  "), " a\n");
    EXPECT_EQ(TrimString("\n\ra"), "\ra");
    EXPECT_EQ(TrimSpace("   "), "");
}

TEST(OutsideInput, AFileNameStaysOneComponent) {
    const std::pair<const char*, const char*> cases[] = {
        {"云手机 1", "云手机 1"},
        {"..\\../x", ".._.._x"},
        {"..", "__"},
        {".", "_"},
        {"", "_"},
        {"C:a\n*?", "C_a___"},
        {"a. ", "a__"},
        {"nul", "_nul"},
        {"COM1.x", "_COM1.x"},
        {"common", "common"},
    };
    for (const auto& [outside, safe] : cases)
        EXPECT_EQ(base::SafeFileName(outside), safe);
}

TEST(OutsideInput, WindowsReadsAQuotedArgumentBack) {
    for (const char* argument : {"", "a b", R"({"a":"b\"c"})", R"(C:\dir\)", R"(\\" --flag "\\)", "云\t机"}) {
        int count = 0;
        const std::wstring line = U2W("program " + base::QuoteArgument(argument) + " last");
        const base::UniqueLocal<wchar_t*> parsed(CommandLineToArgvW(line.c_str(), &count));
        ASSERT_EQ(count, 3) << argument;
        EXPECT_EQ(W2U(parsed.get()[1]), argument);
    }
}

TEST(OutsideInput, OnlyWebAddressesCountAsLinks) {
    EXPECT_TRUE(base::IsWebUrl("HTTPS://example.test/a?b=云"));
    for (const char* url : {"", "http://", "http:///x", "file:///c:/a.exe", "calc.exe", " http://a", "http://a\r\nb"})
        EXPECT_FALSE(base::IsWebUrl(url)) << url;
    EXPECT_EQ(base::UrlEncode("a b&云=.+"), "a+b%26%E4%BA%91%3D%2E%2B");
    EXPECT_EQ(base::UrlEncode("C:/a b/云-._~+#?%", base::UrlPart::Path), "C:/a%20b/%E4%BA%91-._~%2B%23%3F%25");
}

TEST(OutsideInput, ThePaymentPagesEscapeKeepsOnlyLettersAndDigits) {
    EXPECT_EQ(base::EscapeUnicodeString("a=1&b=云 é"), "a%3d1%26b%3d%u4E91%20%e9");
    EXPECT_EQ(base::EscapeUnicodeString(""), "");
}

TEST(OutsideInput, AWebAddressReachesTheUsersBrowserWhole) {
    // Nothing listens on the discard port: the stand-in browser notes the address and gives up at once.
    const std::string link = "http://127.0.0.1:9/page?a=1&b=\"x y\"";
    EXPECT_FALSE(base::OpenLink("file:///c:/windows/notepad.exe"));
    ASSERT_TRUE(base::OpenLink(link));
    ASSERT_TRUE(test::WaitFor([] { return !test::OpenedLinks().empty(); }));
    EXPECT_THAT(test::OpenedLinks(), testing::ElementsAre("http://127.0.0.1:9/page?a=1&b=%22x%20y%22"));
}

TEST(Time, DurationsShowTheirTwoLargestUnits) {
    const std::pair<int64_t, const char*> cases[] = {
        {-5, "-5秒"},          {59, "59秒"},        {60, "1分0秒"},        {3599, "59分59秒"}, {3600, "1小时0分"},
        {86399, "23小时59分"}, {90061, "1天1小时"}, {863999, "9天23小时"}, {864000, "10天"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(util::time::FormatDuration(seconds), text);
    EXPECT_EQ(util::time::FormatHMS(97389), "27:03:09");
}

TEST(Time, DatesAndDayKeysFollowChinaTime) {
    constexpr int64_t kFirstOfFebruary = 1706716800000;
    EXPECT_EQ(util::time::FormatTimeString(std::to_string(kFirstOfFebruary)), "2024-02-01 00:00:00");
    EXPECT_EQ(FormatMsToDate(std::to_string(kFirstOfFebruary - 1)), "2024-01-31");
    EXPECT_EQ(util::time::GetDayKey(kFirstOfFebruary), util::time::GetDayKey(kFirstOfFebruary - 1) + 1);
    EXPECT_EQ(util::time::FormatTime(INT64_MAX, "%Y"), "");
}
