#include "base/Json.h"
#include "transfer/window/CloudDiskEntranceState.h"
#include "transfer/window/ConfirmReports.h"
#include "transfer/window/DiskFilePages.h"
#include "transfer/window/InstallScheduler.h"
#include "transfer/window/LocalFilePicker.h"
#include "transfer/window/TaskRow.h"
#include "transfer/window/UploadTaskBook.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

UploadDevices Devices(std::initializer_list<const char*> codes, const char* server = "https://a") {
    UploadDevices devices;
    for (const char* code : codes)
        devices.push_back({.padName = std::string("name ") + code, .padCode = code, .uploadServer = server});
    return devices;
}

} // namespace

TEST(UploadTaskBook, FilesAFileOnlyForTheDevicesThatDoNotHaveItYet) {
    UploadTaskBook book;
    UploadDevices first = Devices({"A", "B"});
    EXPECT_EQ(book.File("m", 1, first, BookState::Uploading), FileResult::Added);
    UploadDevices same = Devices({"B", "A"});
    EXPECT_EQ(book.File("m", 2, same, BookState::Uploading), FileResult::Nothing);
    EXPECT_TRUE(same.empty());
    UploadDevices more = Devices({"A", "C"});
    EXPECT_EQ(book.File("m", 3, more, BookState::InstallWaiting), FileResult::AddedForTheRest);
    EXPECT_EQ(more.size(), 1u);
    EXPECT_EQ(more[0].padCode, "C");
    UploadDevices none;
    EXPECT_EQ(book.File("m", 4, none, BookState::Uploading), FileResult::Refused);

    EXPECT_EQ(book.CountUploadStage(), 1);
    book.Remove(1);
    UploadDevices again = Devices({"A"});
    EXPECT_EQ(book.File("m", 5, again, BookState::Uploading), FileResult::Added);
}

TEST(UploadTaskBook, CountsEveryUnfinishedTaskAndThoseBeforeOne) {
    UploadTaskBook book;
    book.SetLocalDevices(1, Devices({"A"}));
    UploadDevices devices = Devices({"A"});
    book.File("m1", 1, devices, BookState::Uploading);
    book.SetLocalDevices(2, Devices({"A"}));
    book.SetLocalDevices(3, Devices({"A"}));
    EXPECT_EQ(book.CountUnfinished(), 3);
    EXPECT_EQ(book.CountUnfinishedBefore(1), 0);
    EXPECT_EQ(book.CountUnfinishedBefore(3), 2);
    // A task not yet in the book waits behind all of them.
    EXPECT_EQ(book.CountUnfinishedBefore(99), 3);
    book.SetState(1, BookState::Stopped);
    EXPECT_EQ(book.CountUnfinished(), 2);
    EXPECT_EQ(book.Devices(2).size(), 1u);
}

TEST(UploadTaskBook, ALocalTaskThatFailedBeforeItsMd5CountsAsUnfinishedOnlyOnceItsRetryStarts) {
    UploadTaskBook book;
    book.SetLocalDevices(1, Devices({"A"}));
    book.SetLocalDevices(2, Devices({"B"}));
    // The file check of task 1 failed: it holds no place, and task 2 no longer waits behind it.
    book.SetState(1, BookState::Failed);
    EXPECT_EQ(book.CountUnfinished(), 1);
    EXPECT_EQ(book.CountUnfinishedBefore(2), 0);
    EXPECT_EQ(book.Devices(1).size(), 1u);

    book.SetState(1, BookState::Uploading);
    EXPECT_EQ(book.CountUnfinished(), 2);
    EXPECT_EQ(book.CountUnfinishedBefore(2), 1);
    UploadDevices devices = Devices({"A"});
    EXPECT_EQ(book.File("m1", 1, devices, BookState::Uploading), FileResult::Added);
    EXPECT_EQ(book.CountUnfinished(), 2);
    // A task paused during its check no longer counts either.
    book.SetState(2, BookState::Stopped);
    EXPECT_EQ(book.CountUnfinished(), 1);
}

TEST(TaskRow, ProgressOnlyRisesAndTheInstallFillsTheSecondHalf) {
    TaskRow row{.taskId = 1, .size = 1000, .total = 2};
    row.AddUploaded(100, false);
    EXPECT_EQ(row.progress, 5);
    row.AddUploaded(500, true);
    EXPECT_EQ(row.progress, 25);
    // The second part moves the bar as it leaves, not only once it is confirmed.
    row.AddUploaded(100, false);
    EXPECT_EQ(row.progress, 30);
    row.AddUploaded(900, false);
    EXPECT_EQ(row.progress, 50);
    row.AddUploaded(400, true);
    EXPECT_EQ(row.progress, 50);
    EXPECT_EQ(row.StatusText(), "上传中");
    EXPECT_EQ(row.Hand(), HandAction::Stop);
    row.EnterInstall(true);
    EXPECT_EQ(row.progress, 50);
    EXPECT_FALSE(row.CanDelete());
    row.AddInstalled(1);
    EXPECT_EQ(row.progress, 75);
    EXPECT_EQ(row.CountText(), "1/2");
    row.AddInstalled(5);
    EXPECT_EQ(row.CountText(), "2/2");
    EXPECT_EQ(row.StatusText(), "上传完成");
    EXPECT_EQ(row.Hand(), HandAction::None);

    TaskRow failed{.taskId = 2};
    failed.Fail("");
    EXPECT_EQ(failed.StatusText(), "上传失败");
    EXPECT_EQ(failed.Hand(), HandAction::Retry);
}

TEST(LocalFilePicker, ReadsTheDialogsAnswerForOneAndForSeveralFiles) {
    const std::wstring one = L"C:\\文件夹\\a.txt\0"s;
    EXPECT_EQ(PathsFromDialog(one, 7), std::vector<std::string>{"C:\\文件夹\\a.txt"});
    const std::wstring several = L"C:\\dir\0b.txt\0A.apk\0\0"s;
    EXPECT_EQ(PathsFromDialog(several, 7), (std::vector<std::string>{"C:\\dir\\b.txt", "C:\\dir\\A.apk"}));
    EXPECT_TRUE(PathsFromDialog(several, 0).empty());
}

TEST(LocalFilePicker, TakesAHundredFilesAndNoneAboveTwoGibibytes) {
    constexpr int64_t kTwoGiB = int64_t{2} << 30;
    const std::vector<LocalFileChoice> hundredAndOne(101, LocalFileChoice{"C:\\a", "a", 1});
    EXPECT_TRUE(JudgeChoice(hundredAndOne, 100, kTwoGiB).tooMany);
    const ChoiceVerdict sizes =
        JudgeChoice({{"C:\\big", "big", kTwoGiB + 1}, {"C:\\edge", "edge", kTwoGiB}}, 100, kTwoGiB);
    EXPECT_TRUE(sizes.filtered);
    ASSERT_EQ(sizes.taken.size(), 1u);
    EXPECT_EQ(sizes.taken[0].fileName, "edge");
}

TEST(CloudDiskEntranceState, CountsDownToTheLockAndAsksForTheTermsOnlyWhileUsable) {
    CloudDiskEntranceState state;
    state.Apply({.panDisplayFlag = true, .panDisplayPadCount = 5, .panState = 2, .expireTime = 3}, false);
    EXPECT_EQ(state.ExpireText(), "温馨提示：您的云盘将会在3秒后被清空，请尽快将文件保存至本地");
    EXPECT_EQ(state.ProtocolGate(), CloudDiskEntranceState::Gate::Ask);
    EXPECT_TRUE(state.Tick());
    EXPECT_TRUE(state.Tick());
    EXPECT_FALSE(state.Tick());
    EXPECT_EQ(state.State(), CloudDiskState::Locked);
    EXPECT_EQ(state.ProtocolGate(), CloudDiskEntranceState::Gate::Refuse);

    state.Apply({.panDisplayFlag = true, .panState = 1, .signFlag = false}, true);
    EXPECT_EQ(state.ProtocolGate(), CloudDiskEntranceState::Gate::Open);
    state.Apply({.panState = 7}, false);
    EXPECT_EQ(state.State(), CloudDiskState::None);
}

TEST(InstallScheduler, GroupsDevicesByUploadServerAndKnowsTheWholeCount) {
    UploadDevices devices = Devices({"A", "C"}, "https://one");
    devices.push_back({.coverInstall = false, .padName = "b", .padCode = "B", .uploadServer = "https://two"});
    devices.push_back({.padName = "lost", .padCode = "D"});
    const auto items = InstallScheduler::Group(7, R"({"bachNo":"batch","fileName":"f.apk","id":7})", devices);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->serverUrl, "https://one");
    EXPECT_EQ(items[0]->JoinPadCodes(), "A,C");
    EXPECT_TRUE(items[0]->dupFlag);
    EXPECT_FALSE(items[1]->dupFlag);
    EXPECT_EQ(items[1]->batchNo, "batch");
    EXPECT_EQ(items[1]->fileJson, R"([{"bachNo":"batch","fileName":"f.apk","id":7}])");
    EXPECT_EQ(items[0]->expectedDevices, 3);

    InstallScheduler scheduler;
    EXPECT_FALSE(scheduler.TakeNext());
    scheduler.Hold(std::make_unique<UploadFileInstallData>(7, true));
    EXPECT_EQ(scheduler.TakeNext()->id, 7);
}

TEST(InstallScheduler, ForgettingATaskDropsTheInstallsHeldForIt) {
    InstallScheduler scheduler;
    scheduler.Remember(7, "{}", Devices({"A"}));
    scheduler.Hold(std::make_unique<UploadFileInstallData>(7, true));
    scheduler.Hold(std::make_unique<UploadFileInstallData>(8, true));
    scheduler.Hold(std::make_unique<UploadFileInstallData>(7, true));
    scheduler.Forget(7);
    EXPECT_FALSE(scheduler.Find(7));
    EXPECT_EQ(scheduler.Waiting(), 1u);
    EXPECT_EQ(scheduler.TakeNext()->id, 8);
    EXPECT_FALSE(scheduler.TakeNext());
}

TEST(ConfirmReports, NamesEachFileWithTheMd5OfItsCheckOnceEveryTaskHasOneOrHasGone) {
    ConfirmReports reports;
    EXPECT_FALSE(reports.Add(3, 2, {{1, "a.apk"}, {2, "b.txt"}}));
    EXPECT_FALSE(reports.Known(2, "m2"));
    EXPECT_FALSE(reports.Known(9, "m9"));
    EXPECT_FALSE(reports.Known(2, "again"));
    const std::optional<std::string> parameters = reports.Known(1, "");
    ASSERT_TRUE(parameters);
    const Json::Value report = base::ParseJson(*parameters).value_or(Json::Value());
    EXPECT_EQ(report["fileNum"], 3);
    EXPECT_EQ(report["padNum"], 2);
    EXPECT_EQ(report["fileNames"], R"(["b.txt_m2"])");
    EXPECT_FALSE(reports.Known(1, "m1"));

    const std::optional<std::string> none = reports.Add(1, 1, {});
    ASSERT_TRUE(none);
    EXPECT_EQ(base::ParseJson(*none).value_or(Json::Value())["fileNames"], "[]");
}

TEST(DiskFilePages, ARefreshMakesEarlierRepliesStale) {
    DiskFilePages pages;
    EXPECT_EQ(pages.NextPage(), 1);
    const uint64_t first = pages.Asked();
    EXPECT_EQ(pages.NextPage(), 0);
    pages.Refresh();
    const uint64_t second = pages.Asked();
    EXPECT_FALSE(pages.Answered(first, 1, 3, true));
    EXPECT_TRUE(pages.Answered(second, 1, 3, true));
    EXPECT_EQ(pages.NextPage(), 2);
    EXPECT_TRUE(pages.Answered(pages.Asked(), 2, 3, true));
    EXPECT_TRUE(pages.Answered(pages.Asked(), 3, 3, true));
    EXPECT_EQ(pages.NextPage(), 0);
}
