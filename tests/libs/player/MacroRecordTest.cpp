/*
 * Checks the recording of macros from the single item to the name of the file. MacroRecord joins
 * items into one text, each followed by a comma, the time since the one before and a bar;
 * SaveMacroFile writes such a text scrambled into a file called name, underscore, number.
 * RecordingNameOf takes that file name apart again, and CheckRecordingName compares a new name
 * with the macros and videos that exist.
 */
#include "player/MacroRecord.h"
#include "base/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

using player::MacroRecord;

namespace {

// A record whose clock moves only when the test says so.
struct ClockedRecord {
    // Not zero, so that a time counted from zero instead of from the start would show up in the
    // first item.
    std::int64_t now = 1000;
    // The lambda reads the clock through this, so a copy of the struct would still follow the
    // clock of the first one.
    MacroRecord record{[this] { return now; }};
};

} // namespace

TEST(MacroRecord, EachItemCarriesTheTimeSinceTheOneBeforeAndPausesCountForNothing) {
    ClockedRecord clocked;
    MacroRecord& record = clocked.record;
    record.Append("1,1,30");
    EXPECT_EQ(record.Text(), "") << "nothing is taken before the start";

    record.Start();
    clocked.now += 15;
    record.Append("1,1,30");
    clocked.now += 40;
    record.Append("1,2,30");
    // The clock moves by 10005 between the second item and the last, but 10000 of that fall in the
    // pause, so the last item carries 5. The item appended during the pause is dropped.
    record.Pause(true);
    clocked.now += 10000;
    record.Append("1,1,31");
    record.Pause(false);
    clocked.now += 5;
    // An item may hold the bar that also ends items, and it is kept as it is.
    record.Append("3,a,b|c,5");
    EXPECT_EQ(record.Finish(), "1,1,30,15|1,2,30,40|3,a,b|c,5,5|");

    // Finish has ended the recording, so this item is lost and must not turn up after the next
    // start.
    record.Append("1,1,32");
    record.Start();
    clocked.now += 7;
    record.Append("2,1.000000,2.000000,3.000000");
    EXPECT_EQ(record.Text(), "2,1.000000,2.000000,3.000000,7|") << "a new start forgets the former recording";
}

TEST(MacroRecord, ALongItemIsCutOnACharacterBoundary) {
    ClockedRecord clocked;
    clocked.record.Start();
    // 510 bytes and then a character of three.
    clocked.record.Append(std::string(510, 'x') + "好好");
    // The first 好 takes bytes 511 to 513 and does not fit whole, so the cut falls back to 510. The
    // time is added after the cut; it is 0 because the clock has not moved since the start.
    EXPECT_EQ(clocked.record.Text(), std::string(510, 'x') + ",0|");
}

TEST(MacroRecord, ItemsFromSeveralThreadsStayWhole) {
    // This record runs on its default clock, so the times vary and the loop below compares just
    // the part before them.
    MacroRecord record;
    record.Start();
    const auto append = [&record](const char* item) {
        for (int i = 0; i < 2000; ++i)
            record.Append(item);
    };
    {
        // The threads join at the end of the block, so Finish runs when both have appended their
        // 2000 items.
        const std::jthread first(append, "1,1,30");
        const std::jthread second(append, "1,2,31");
    }
    const std::string text = record.Finish();
    size_t items = 0;
    for (size_t start = 0, end = 0; (end = text.find('|', start)) != std::string::npos; start = end + 1, ++items) {
        const std::string item = text.substr(start, end - start);
        ASSERT_TRUE(item.starts_with("1,1,30,") || item.starts_with("1,2,31,")) << item;
    }
    EXPECT_EQ(items, 4000u);
}

TEST(MacroFile, IsNamedAfterTheRecordingAndScrambled) {
    const test::TempFolder folder;
    ASSERT_TRUE(player::SaveMacroFile(folder.Path(), "fight", 125, "1,1,30,15|"));
    ASSERT_TRUE(player::SaveMacroFile(folder.Path(), "fight", 125, "1,2,30,15|")) << "a file of that name is replaced";
    EXPECT_THAT(base::ListFiles(folder.Path()), testing::ElementsAre("fight_125"));
    const std::string bytes = base::ReadFileBytes(folder.File("fight_125")).value();
    // Scrambling keeps the length, and a second pass restores the text, so one function serves for
    // writing and reading.
    EXPECT_EQ(bytes.size(), 10u);
    EXPECT_NE(bytes, "1,2,30,15|");
    EXPECT_EQ(player::ScrambleMacro(bytes), "1,2,30,15|");

    EXPECT_FALSE(player::SaveMacroFile("", "fight", 1, "")) << "no folder";
    EXPECT_FALSE(player::SaveMacroFile(folder.File("missing\\"), "fight", 1, ""));
}

TEST(MacroFile, TheNameEndsAtTheLastUnderscore) {
    EXPECT_EQ(player::RecordingNameOf("fight_125"), "fight");
    EXPECT_EQ(player::RecordingNameOf("my_fight_20261228"), "my_fight");
    // An empty result stands both for an empty name before the underscore and for no underscore at
    // all.
    EXPECT_EQ(player::RecordingNameOf("_3"), "");
    EXPECT_EQ(player::RecordingNameOf("fight"), "");
}

TEST(RecordingName, IsRefusedWhenTakenOrNoFileName) {
    // Only a name that ends in "_" and digits is a recording's: "jump" is left of a save that did not end.
    const std::vector<std::string> macros{"fight_125", "my_fight_3", "notes", "jump_4.5678.temp"};
    const std::vector<std::string> videos{"Dance.mp4", "walk.mp4.part", "run.avi"};
    constexpr const char* kTaken = "该录屏名称已存在";
    constexpr const char* kBadName = R"(录屏名称不能含有 \ / : * ? " < > | 等字符)";
    // An empty complaint means that the name is free. Case does not count: "FIGHT" meets fight_125
    // and "dance" meets Dance.mp4. "my" is free since my_fight_3 belongs to "my_fight", and videos
    // count only when they end in .mp4. CON is a device name in Windows, which also drops a dot at
    // the end of a name.
    const std::pair<const char*, const char*> cases[] = {
        {"", "请输入录屏名称"}, {"fight", kTaken},  {"FIGHT", kTaken},   {"my_fight", kTaken},
        {"dance", kTaken},      {"fight1", ""},     {"my", ""},          {"notes", ""},
        {"jump", ""},           {"walk", ""},       {"run", ""},         {"每日任务", ""},
        {"a/b", kBadName},      {"a\\b", kBadName}, {"..\\x", kBadName}, {"a:b", kBadName},
        {"what?", kBadName},    {"CON", kBadName},  {"end.", kBadName},
    };
    for (const auto& [name, complaint] : cases)
        EXPECT_EQ(player::CheckRecordingName(name, macros, videos), complaint) << name;
}
