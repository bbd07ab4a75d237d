/*
 * Checks the plain data behind the disk pages, with no server or engine running: the rows of
 * running transfers, the saved list of finished ones, the texts for space and tab badges, and the
 * merge of local upload records with the service's list. Every test builds its own objects, so no
 * state passes from one to the next. The row tests take one list through a sequence in which each
 * expectation rests on the calls before it, so their lines can't be reordered. The parser and
 * capacity tests run tables of independent cases instead.
 */
#include "base/Files.h"
#include "support/TempFolder.h"
#include "transfer/disk/page/CloudDiskUploadUI.h"
#include "transfer/disk/page/DiskSpace.h"
#include "transfer/disk/page/FinishedRecords.h"
#include "transfer/disk/page/TransferRows.h"

#include <gtest/gtest.h>

namespace {

TransferRow Row(std::string id, std::string md5 = "m", int64_t size = 1000) {
    return {.id = std::move(id), .md5 = std::move(md5), .name = "a.txt", .size = size};
}

} // namespace

TEST(TransferRows, CountsOnlyTheRowsThatRunAndReachesTheLimitAtFive) {
    TransferRows rows;
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(rows.Add(Row(std::to_string(i))));
    // The id is the key for the later calls, so a second "3" and an empty id are both refused.
    EXPECT_FALSE(rows.Add(Row("3")));
    EXPECT_FALSE(rows.Add(Row("")));
    // An engine's new row shows running before the list counts it.
    rows.Find("0")->state = RowState::Running;
    EXPECT_EQ(rows.RunningCount(), 0);
    // Row 0 already says Running from the direct write above, yet SetState must still count it:
    // going by a change of state alone would give 4 here, one short of the limit.
    for (int i = 0; i < 5; ++i)
        rows.SetState(std::to_string(i), RowState::Running, "正在下载");
    EXPECT_TRUE(rows.LimitReached());
    // A row that starts is counted before its engine asks: its own place is its to take.
    EXPECT_FALSE(rows.LimitReachedBesides("4"));
    // Row 5 is not among the five counted rows, so others hold all five places; for row 4 the
    // others hold just four.
    EXPECT_TRUE(rows.LimitReachedBesides("5"));
    rows.SetState("2", RowState::Paused, "暂停下载");
    EXPECT_EQ(rows.RunningCount(), 4);
    EXPECT_FALSE(rows.LimitReached());
    // A deleted running row stops counting; a deleted paused one changes nothing.
    rows.Remove("1");
    rows.Remove("2");
    EXPECT_EQ(rows.RunningCount(), 3);
    rows.Clear();
    EXPECT_EQ(rows.RunningCount(), 0);
}

TEST(TransferRows, BytesStopAtTheSizeAndARestartBeginsAgainAtZero) {
    TransferRows rows;
    // Three billion does not fit in a signed 32-bit integer, so sums and percentages need 64 bits.
    rows.Add(Row("d", "m", 3'000'000'000));
    EXPECT_EQ(rows.AddBytes("d", 2'500'000'000), 2'500'000'000);
    // 2.5 of 3 billion is 83.3 percent, cut to 83.
    EXPECT_EQ(rows.Find("d")->Percent(), 83);
    // Another 2.5 would make 5 billion; the sum is cut to the size, and the cut total is what
    // comes back.
    EXPECT_EQ(rows.AddBytes("d", 2'500'000'000), 3'000'000'000);
    EXPECT_EQ(rows.Find("d")->Percent(), 100);
    EXPECT_EQ(rows.AddBytes("x", 1), -1);
    rows.Restart("d");
    EXPECT_EQ(rows.Find("d")->done, 0);

    // Upload parts: confirmed bytes only grow, the part in flight adds on top, and 99 is the most before the end.
    rows.Add(Row("u", "n", 100));
    EXPECT_TRUE(rows.InFlight("u", 40));
    EXPECT_FALSE(rows.InFlight("u", 30));
    // The confirmed 50 takes in the part in flight, which drops to 0, or its bytes would count
    // twice. A second 50 is no growth and is refused.
    EXPECT_TRUE(rows.Confirm("u", 50));
    EXPECT_FALSE(rows.Confirm("u", 50));
    EXPECT_EQ(rows.Find("u")->inFlight, 0);
    EXPECT_TRUE(rows.InFlight("u", 50));
    // 50 confirmed and 50 in flight make 100 of 100; the argument holds the result at 99.
    EXPECT_EQ(rows.Find("u")->Percent(99), 99);
}

TEST(TransferRows, FindsAFilesRowsByItsMd5AndCountsTheSelection) {
    TransferRows rows;
    rows.Add(Row("a", "m1"));
    rows.Add(Row("b", "m2"));
    rows.Add(Row("c", "m1"));
    EXPECT_EQ(rows.IdsByMd5("m1"), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(rows.IdsByMd5("").empty());

    rows.Select("a", true);
    rows.Select("c", true);
    EXPECT_EQ(rows.SelectedCount(), 2);
    EXPECT_FALSE(rows.AllSelected());
    rows.Select("b", true);
    EXPECT_TRUE(rows.AllSelected());
    // Removing a row also takes it out of the selection, so no id of a vanished row is left there.
    rows.Remove("b");
    EXPECT_EQ(rows.SelectedIds(), (std::vector<std::string>{"a", "c"}));
    rows.SelectAll(false);
    EXPECT_EQ(rows.SelectedCount(), 0);
}

TEST(TransferRows, TakesAClickOnARowsButtonOnlyHalfASecondAfterTheLast) {
    TransferRows rows;
    struct Case {
        int64_t at;
        bool taken;
    };
    // The half second runs from the last click taken: 10'600 passes although 10'300 was refused
    // just before. 10'500 lies before the last one taken and is refused, and 11'100 passes at
    // exactly 500 ms.
    for (const Case& click :
         {Case{10'000, true}, Case{10'300, false}, Case{10'600, true}, Case{10'500, false}, Case{11'100, true}})
        EXPECT_EQ(rows.AcceptClick("r", click.at), click.taken) << click.at;
    // Another row has its own clock, so r's later clicks don't matter.
    EXPECT_TRUE(rows.AcceptClick("other", 10'050));
    EXPECT_FALSE(rows.AcceptClick("", 20'000));
}

TEST(FinishedRecords, KeepsQuotesBackslashesAndOrderAcrossASaveAndALoad) {
    test::TempFolder folder;
    const std::string path = folder.Path() + "disk_list.txt";
    FinishedRecords records;
    // The file does not exist yet, which gives an empty list; Load still sets the path that Save
    // uses.
    records.Load(path);
    EXPECT_TRUE(records.Records().empty());
    ASSERT_TRUE(
        records.Add("C:\\d\\a.txt.tessarune", "say \"hi\" \\ 你好.txt", 5'000'000'000, 1'700'000'000'000, false));
    ASSERT_TRUE(records.Add("17", "b.apk", 10, 1'700'000'000'001, true));
    // The stored id is not the 20-character key given to Add, so Remove below takes the record's
    // id.
    EXPECT_EQ(records.Records()[0].id.size(), 32u);
    ASSERT_TRUE(records.Save());

    FinishedRecords again;
    again.Load(path);
    EXPECT_EQ(again.Records(), records.Records());
    const std::string text = *base::ReadFileBytes(path);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find(R"("type":2})"), std::string::npos);
    EXPECT_NE(text.find(R"("type":1}])"), std::string::npos);

    ASSERT_TRUE(again.Remove(again.Records()[0].id));
    // Index 0 again: the first removal moved the other record up.
    ASSERT_TRUE(again.Remove(again.Records()[0].id));
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(*base::ReadFileBytes(path), "[]");
}

TEST(FinishedRecords, RefusesEmptyAndNegativeRecordsAndWritesNothingWithoutAFile) {
    FinishedRecords records;
    EXPECT_FALSE(records.Add("", "a", 1, 1, true));
    EXPECT_FALSE(records.Add("k", "", 1, 1, true));
    EXPECT_FALSE(records.Add("k", "a", -1, 1, true));
    EXPECT_FALSE(records.Add("k", "a", 1, -1, true));
    EXPECT_TRUE(records.Records().empty());
    // Zero is the lowest size and time taken.
    EXPECT_TRUE(records.Add("k", "a", 0, 0, true));
    EXPECT_FALSE(records.Save());
}

TEST(FinishedRecords, ADamagedListGivesNoRecordAndAPartialLineIsDropped) {
    struct Case {
        const char* text;
        size_t records;
    };
    // A size of the wrong type falls back to 0 and keeps its record, whereas the number -4 drops
    // it.
    const Case cases[] = {
        {"", 0},
        {"[", 0},
        {"{\"id\":\"x\"}", 0},
        {"\xff\xfe[1,2]", 0},
        {"[1,\"x\",{\"id\":\"a\",\"name\":\"n\",\"size\":1,\"time\":2,\"type\":1}]", 1},
        // Wrong types keep defaults; a record without id or name is left out.
        {"[{\"id\":\"a\",\"name\":\"n\",\"size\":\"big\",\"time\":2.5,\"type\":\"1\"},{\"id\":3,\"name\":\"n\"}]", 1},
        {"[{\"id\":\"a\",\"name\":\"n\",\"size\":-4,\"time\":2,\"type\":2}]", 0},
        {"[{\"id\":\"a\",\"name\":\"n\",\"size\":1,\"time\":2,\"type\":2}]\n[{\"id\":\"b\"", 1},
        {"[{\"id\":\"a\",\"name\":\"n\",\"size\":1,\"time\":2,\"type\":2}]\n", 1},
    };
    for (const Case& one : cases)
        EXPECT_EQ(FinishedRecords::Parse(one.text).size(), one.records) << one.text;
    const std::vector<FinishedTransfer> typed =
        FinishedRecords::Parse(R"([{"id":"a","name":"n","size":"big","time":2.5,"type":"1"}])");
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].size, 0);
    EXPECT_FALSE(typed[0].isUpload);
}

TEST(DiskSpace, SpeaksOfMebibytesUpToOneGibibyteAndCutsBadgesAt99) {
    constexpr int64_t kGiB = int64_t{1} << 30;
    struct Case {
        int64_t used;
        int64_t total;
        const char* text;
        std::optional<int> percent;
    };
    // Exactly 1 GiB used still shows as 1024.00M, and one byte more as 1.00G. A total of 0 gives
    // no percentage, as there is nothing to divide by.
    const Case cases[] = {
        {kGiB, 10 * kGiB, "1024.00M/10.00G", 10},
        {kGiB + 1, 10 * kGiB, "1.00G/10.00G", 10},
        {0, 0, "0.00M/0.00G", std::nullopt},
        {15 * kGiB / 2, 10 * kGiB, "7.50G/10.00G", 75},
        // Above two gibibytes nothing is cut to 32 bits.
        {5 * kGiB, 6 * kGiB, "5.00G/6.00G", 83},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(CapacityText(one.used, one.total), one.text);
        EXPECT_EQ(CapacityPercent(one.used, one.total), one.percent) << one.text;
    }
    EXPECT_EQ(TabCountText(99), "99");
    EXPECT_EQ(TabCountText(100), "99+");
    EXPECT_EQ(TabCountText(1), "1");
}

TEST(CloudDiskUploadUI, TakesBackTheServicesUnfinishedUploadsThatARecordKnowsAndTheRecordsItDoesNotList) {
    auto local = [](const char* md5, int64_t addTime, int id = 0) {
        UploadTask task;
        task.md5 = md5;
        task.addTime = addTime;
        task.id = id;
        task.localPath = std::string("C:\\") + md5;
        return task;
    };
    auto listed = [](const char* md5, int id, int status) {
        CloudDiskFileInfo file;
        file.md5 = md5;
        file.id = id;
        file.fileStatus = status;
        file.fileName = md5;
        return file;
    };
    // The result is in order of addTime: 10, 20, 30. "b" stays though the service does not list
    // it, while "x" has no record and is left out.
    const std::vector<UploadTask> merged = CloudDiskUploadUI::MergeUnfinished(
        {local("a", 30), local("b", 10), local("c", 20, 5)},
        {listed("a", 7, 3), listed("x", 8, 3), listed("c", 9, 5), listed("", 10, 3)});
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].md5, "b");
    EXPECT_EQ(merged[1].md5, "c");
    // A record's own upload id wins; one without takes the service's.
    EXPECT_EQ(merged[1].id, 5);
    EXPECT_EQ(merged[2].md5, "a");
    EXPECT_EQ(merged[2].id, 7);
    EXPECT_EQ(merged[2].localPath, "C:\\a");
}
