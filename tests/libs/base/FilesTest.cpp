#include "base/Files.h"
#include "base/Encoding.h"
#include "base/Handles.h"
#include "base/IniFile.h"
#include "base/Process.h"
#include "base/Text.h"
#include "base/Time.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;

TEST(AnyCodePage, TheTestRunsUnderTheCodePageItAskedFor) {
    EXPECT_EQ(GetACP(), base::EnvironmentVariable("TESSARUNE_LOCALE").empty() ? 1252u : 936u);
    EXPECT_EQ(util::time::FormatTime(1709600822000, "%Y年%m月%d日"), "2024年03月05日");
}

TEST(AnyCodePage, ChineseFileNamesSurvive) {
    const test::TempFolder folder;
    ASSERT_TRUE(base::EnsureFolder(folder.File("用户\\记录\\")));
    ASSERT_TRUE(base::WriteFileSafe(folder.File("用户\\记录\\云手机é😀.txt"), "内容"));

    EXPECT_THAT(base::ListFiles(folder.File("用户\\记录\\")), ElementsAre("云手机é😀.txt"));
    EXPECT_EQ(base::ReadTextFile(folder.File("用户\\记录\\云手机é😀.txt")), "内容");
}

TEST(AnyCodePage, IniValuesComeBackAsWritten) {
    const test::TempFolder folder;
    const base::IniFile ini(folder.File("设置.ini"));
    for (const std::string& value : {"云手机é😀"s, ""s, " padded "s, "\"quoted\""s, "a=b;c"s, std::string(5000, 'x')}) {
        ASSERT_TRUE(ini.SetText("小节", "键", value));
        EXPECT_EQ(ini.Find("小节", "键"), value);
    }
    EXPECT_TRUE(base::ReadFileBytes(folder.File("设置.ini"))->starts_with("\xFF\xFE"));
}

TEST(AnyCodePage, AnIniFileInAnotherEncodingIsTakenOver) {
    for (const char* stored : {"[s]\r\nname=\xD4\xC6\r\n", "[s]\r\nname=云\r\n", "\xEF\xBB\xBF[s]\r\nname=云\r\n"}) {
        const test::TempFolder folder;
        ASSERT_TRUE(base::WriteFileSafe(folder.File("a.ini"), stored));
        const base::IniFile ini(folder.File("a.ini"));

        ini.SetText("s", "other", "机é");
        EXPECT_THAT(ini.GetSection("s"), ElementsAre(Pair("name", "云"), Pair("other", "机é")));
    }
}

TEST(IniFile, AbsentAndDamagedValuesGiveTheFallback) {
    const test::TempFolder folder;
    const base::IniFile ini(folder.File("a.ini"));
    EXPECT_EQ(ini.GetInt("s", "n", 7), 7);

    ini.SetText("s", "n", "12x");
    ini.SetInt("s", "big", 5'000'000'000);
    ini.SetText("s", "text", "a\r\ninjected=1");
    EXPECT_EQ(ini.GetInt("s", "n", 7), 7);
    EXPECT_EQ(ini.GetInt("s", "big", 7), 7);
    EXPECT_EQ(ini.GetInt64("s", "big"), 5'000'000'000);
    EXPECT_FALSE(ini.Find("s", "injected"));

    ini.Remove("s", "n");
    EXPECT_FALSE(ini.Find("s", "n"));
    EXPECT_FALSE(base::IniFile("").SetInt("s", "n", 1));
}

// A file left empty has nothing to take over: a read leaves it as it is, and the next write marks it.
TEST(IniFile, AReadLeavesAnEmptyFileAloneAndAWriteMarksIt) {
    const test::TempFolder folder;
    const std::string path = folder.File("a.ini");
    ASSERT_TRUE(base::WriteFileSafe(path, ""));
    const base::IniFile ini(path);
    EXPECT_EQ(ini.GetInt("s", "n", 7), 7);
    EXPECT_TRUE(ini.GetSection("s").empty());
    EXPECT_EQ(base::ReadFileBytes(path), "");

    ASSERT_TRUE(ini.SetText("s", "n", "云"));
    EXPECT_TRUE(base::ReadFileBytes(path)->starts_with("\xFF\xFE"));
    EXPECT_EQ(ini.GetText("s", "n"), "云");
}

// The file as the profile functions lay it out, in UTF-16 after its mark.
std::string Utf16File(std::wstring_view text) {
    const std::wstring marked = L'\xFEFF' + std::wstring(text);
    return {reinterpret_cast<const char*>(marked.data()), marked.size() * sizeof(wchar_t)};
}

TEST(IniFile, EachChangeGivesTheWholeFileItUsedTo) {
    const test::TempFolder folder;
    const std::string path = folder.File("a.ini");
    const base::IniFile ini(path);
    ASSERT_TRUE(ini.SetText("s", "a", "1"));
    ASSERT_TRUE(ini.SetText("s", "b", "云"));
    ASSERT_TRUE(ini.SetText("t", "c", "3"));
    EXPECT_EQ(base::ReadFileBytes(path), Utf16File(L"[s]\r\na=1\r\nb=云\r\n[t]\r\nc=3\r\n"));
    ASSERT_TRUE(ini.Remove("s", "a"));
    EXPECT_EQ(base::ReadFileBytes(path), Utf16File(L"[s]\r\nb=云\r\n[t]\r\nc=3\r\n"));
    ASSERT_TRUE(ini.ReplaceWithSection("u", {{"d", "4"}}));
    EXPECT_EQ(base::ReadFileBytes(path), Utf16File(L"[u]\r\nd=4\r\n"));
    ASSERT_TRUE(ini.SetText("u", "e", "5"));
    EXPECT_EQ(base::ReadFileBytes(path), Utf16File(L"[u]\r\nd=4\r\ne=5\r\n"));
    ASSERT_TRUE(ini.SetTexts({{"u", "d", "6"}, {"v", "f", "7"}, {"u", "g", "8"}}));
    EXPECT_EQ(base::ReadFileBytes(path), Utf16File(L"[u]\r\nd=6\r\ne=5\r\ng=8\r\n[v]\r\nf=7\r\n"));
    EXPECT_THAT(base::ListFiles(folder.Path()), ElementsAre("a.ini"));
}

// A write that cannot end, whether for a full disk, a kill or a file that cannot be replaced, must not cost the
// entries that were there: the profile functions empty a file before they fill it.
TEST(IniFile, AWriteThatCannotEndLeavesTheFormerFileWhole) {
    const test::TempFolder folder;
    const std::string path = folder.File("a.ini");
    const base::IniFile ini(path);
    ASSERT_TRUE(ini.SetText("s", "kept", "云"));
    const auto before = base::ReadFileBytes(path);
    {
        // The copy that the write works on cannot be made where a folder has its name.
        const std::string copy = base::Format("%s.%lu.temp", path.c_str(), GetCurrentThreadId());
        ASSERT_TRUE(base::EnsureFolder(copy));
        EXPECT_FALSE(ini.SetText("s", "new", "1"));
        EXPECT_FALSE(ini.Remove("s", "kept"));
        EXPECT_FALSE(ini.SetTexts({{"s", "new", "1"}, {"t", "other", "2"}}));
        EXPECT_EQ(base::ReadFileBytes(path), before);
        ASSERT_TRUE(RemoveDirectoryW(U2W(copy).c_str()));
    }
    {
        // Nor can the file be replaced while a reader holds it without letting it go.
        const auto reader = base::AdoptFile(
            CreateFileW(U2W(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(ini.SetText("s", "new", "1"));
    }
    EXPECT_EQ(base::ReadFileBytes(path), before);
    EXPECT_EQ(ini.GetText("s", "kept"), "云");
    EXPECT_FALSE(ini.Find("s", "new"));
    EXPECT_THAT(base::ListFiles(folder.Path()), ElementsAre("a.ini"));
}

TEST(Files, AFailedReplacementKeepsTheOldFileAndLeavesNothingBehind) {
    const test::TempFolder folder;
    const std::string path = folder.File("list.json");
    ASSERT_TRUE(base::WriteFileSafe(path, "old"));
    {
        const auto holder = base::AdoptFile(
            CreateFileW(U2W(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(base::WriteFileSafe(path, "new"));
    }
    EXPECT_EQ(base::ReadFileBytes(path), "old");
    EXPECT_THAT(base::ListFiles(folder.Path()), ElementsAre("list.json"));

    EXPECT_TRUE(base::WriteFileSafe(path, ""));
    EXPECT_EQ(base::ReadFileBytes(path), "");
}
