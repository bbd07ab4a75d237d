#include "base/Files.h"
#include "support/TempFolder.h"
#include "usercenter/apps/AppPager.h"
#include "usercenter/apps/SearchHistory.h"

#include <gtest/gtest.h>

namespace {

using Terms = std::vector<std::string>;

TEST(SearchHistory, KeepsFiveNewestFirstAndATermSearchedAgainMovesToTheFront) {
    const test::TempFolder folder;
    SearchHistory history(folder.File("AppSearchConfig"));
    for (const char* term : {"abc", "xyz", "王者", "abc", "d", "e", "f"})
        history.Add(term);
    EXPECT_EQ(history.Terms(), (Terms{"f", "e", "d", "abc", "王者"}));
    history.Add("");
    EXPECT_EQ(history.Terms().size(), SearchHistory::kMostTerms);
}

TEST(SearchHistory, TheFileIsReplacedAndReadBackInOrder) {
    const test::TempFolder folder;
    const std::string path = folder.File("AppSearchConfig");
    {
        SearchHistory history(path);
        history.Add("abc");
        history.Add("王者");
        history.Save();
    }
    EXPECT_EQ(base::ReadTextFile(path).value_or(""), "[\"王者\",\"abc\"]\n");
    SearchHistory again(path);
    again.Load();
    EXPECT_EQ(again.Terms(), (Terms{"王者", "abc"}));
    // Nothing lies beside it once it has been replaced.
    EXPECT_EQ(base::ListFiles(folder.Path()).size(), 1U);

    again.Clear();
    EXPECT_FALSE(base::FileExists(path));
    again.Save();
    EXPECT_FALSE(base::FileExists(path));
}

TEST(SearchHistory, ADamagedOrLongFileGivesWhatItCan) {
    const std::tuple<const char*, Terms> kCases[] = {
        {"not json", {}},
        {"{\"a\":1}", {}},
        {"[\"a\",{},\"b\"]", {"a", "b"}},
        {"[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"]", {"1", "2", "3", "4", "5"}},
    };
    for (const auto& [text, terms] : kCases) {
        const test::TempFolder folder;
        ASSERT_TRUE(base::WriteFileSafe(folder.File("AppSearchConfig"), text));
        SearchHistory history(folder.File("AppSearchConfig"));
        history.Load();
        EXPECT_EQ(history.Terms(), terms) << text;
    }
}

TEST(AppPager, ShowsTwoFullPagesAtMostAndCountsOnlyTheReplyInFlight) {
    AppPager pager;
    EXPECT_FALSE(pager.Next());
    const uint64_t first = pager.Start();
    EXPECT_FALSE(pager.Next()) << "nothing while the first page is under way";
    EXPECT_TRUE(pager.Accept(first, 100, 100));
    EXPECT_TRUE(pager.HasMore());
    const std::optional<uint64_t> second = pager.Next();
    ASSERT_TRUE(second);
    EXPECT_EQ(pager.Page(), 2);
    EXPECT_FALSE(pager.Accept(first, 100, 100)) << "an old reply";
    EXPECT_TRUE(pager.Accept(*second, 100, 100));
    EXPECT_FALSE(pager.Next()) << "never a third page";

    // A new search drops the reply to the old one; a short page ends the pages.
    const uint64_t old = pager.Start();
    const uint64_t fresh = pager.Start();
    EXPECT_FALSE(pager.Accept(old, 100, 100));
    EXPECT_TRUE(pager.Accept(fresh, 40, 100));
    EXPECT_FALSE(pager.HasMore());
    EXPECT_FALSE(pager.Next());

    const uint64_t dropped = pager.Start();
    pager.Drop();
    EXPECT_FALSE(pager.Accept(dropped, 100, 100));

    // Another search shows nothing yet, and the reply to the search before it is not taken for its own.
    const uint64_t before = pager.Start();
    pager.Reset();
    EXPECT_FALSE(pager.Shown());
    EXPECT_EQ(pager.Page(), 1);
    const uint64_t again = pager.Start();
    EXPECT_NE(again, before);
    EXPECT_FALSE(pager.Accept(before, 100, 100));
    EXPECT_TRUE(pager.Accept(again, 3, 100));
}

} // namespace
