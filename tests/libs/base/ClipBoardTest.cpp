#include "base/ClipBoard.h"
#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/Path.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using util::ClipBoard;
using util::ClipBoardEntry;

TEST(ClipBoard, AFullListDropsItsOldestUnlockedText) {
    ClipBoard list;
    const auto digits = [&] {
        std::string all;
        for (const ClipBoardEntry& entry : list.GetEntries())
            all += entry.text;
        return all;
    };
    for (const char digit : std::string_view("0123456789"))
        list.AddData({digit});
    list.SetLock("0", true);

    EXPECT_FALSE(list.AddData("5"));
    EXPECT_FALSE(list.AddData(""));
    EXPECT_FALSE(list.RemoveData("0"));
    EXPECT_TRUE(list.AddData("a"));
    EXPECT_EQ(digits(), "a987654320");

    for (const ClipBoardEntry& entry : list.GetEntries())
        list.SetLock(entry.text, true);
    EXPECT_FALSE(list.AddData("b"));
    list.SetLock("7", false);
    EXPECT_TRUE(list.RemoveData("7"));
    EXPECT_EQ(digits(), "a98654320");
}

TEST(ClipBoard, TextsAreStoredSealedAndStayWithTheirUser) {
    ClipBoard list;
    base::SetCurrentUser({1, "first"});
    list.ReadClipBoardData();
    list.AddData("secret 密码");
    list.AddData("newer");
    list.SetLock("newer", true);

    base::SetCurrentUser({2, "second"});
    ASSERT_TRUE(list.WriteClipBoardData());
    list.ReadClipBoardData();
    EXPECT_THAT(list.GetEntries(), ElementsAre());

    base::SetCurrentUser({1, "first"});
    list.ReadClipBoardData();
    EXPECT_THAT(list.GetEntries(), ElementsAre(ClipBoardEntry{"newer", true}, ClipBoardEntry{"secret 密码", false}));
    EXPECT_THAT(*base::ReadFileBytes(util::Path::GetClipBoardDataPath()), testing::Not(testing::HasSubstr("secret")));

    ASSERT_TRUE(base::WriteFileSafe(util::Path::GetClipBoardDataPath(), "damaged"));
    list.ReadClipBoardData();
    EXPECT_THAT(list.GetEntries(), ElementsAre());
}

TEST(AnyCodePage, TextCrossesTheWindowsClipboard) {
    const base::UniqueWindow owner(CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(ClipBoard::SetClipBoardText(owner.get(), "云手机é😀"));
    EXPECT_EQ(ClipBoard::GetClipBoardText(owner.get()), "云手机é😀");
}
