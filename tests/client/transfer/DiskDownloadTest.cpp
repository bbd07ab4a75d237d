/*
 * Checks the download code from the bottom up: name rules first, then JSON task records, then the
 * files on disk, and last the manager that queues tasks. The name tests work on strings alone,
 * while most of the others create a TempFolder, put bytes there and compare what a call returned
 * with what is left on disk. The manager tests call Init with an observer and a user folder, then
 * add tasks and take them back. They judge persistence from outside, through a separate
 * DownloadRecordStore opened on the same "download" subfolder.
 */
#include "transfer/disk/DownloadFileThread.h"
#include "transfer/disk/DownloadFiles.h"
#include "transfer/disk/DownloadManager.h"
#include "transfer/disk/DownloadRecordStore.h"
#include "transfer/disk/LocalNameReservations.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "support/IdleWorker.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Replaces whatever the file held, because the stream opens without append; several tests rewrite
// a path this way. The temporary stream closes at the end of the statement, so the bytes are on
// disk before the next call looks. Binary mode keeps lengths exact, which the size comparisons
// need. A failed open is not reported, so the folder must exist beforehand.
void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(base::FsPath(path), std::ios::binary) << bytes;
}

// Plays the list window: the test sets the limit answer through a flag and reads back which md5
// values were sent for row removal. The manager is given its plain address, so each test declares
// the list before the manager, which makes the manager go first on destruction.
class FakeList : public DownloadListObserver {
public:
    bool IsDownloadLimitReached() override { return limited; }
    HWND GetNotifyWindow() override { return nullptr; }
    void RemoveFileRows(const std::string& md5) override { removed.push_back(md5); }
    void PauseFileRows(const std::string&) override {}

    bool limited = false;
    std::vector<std::string> removed;
};

// Builds a task whose name is the last path part minus the partial extension, so
// "D:\dl\a.txt.tessarune" gives "a.txt". Only the length is cut, the ending is not compared. A
// last part shorter than the extension makes the subtraction wrap, and resize throws. The size is
// fixed at 10, so tests that check content write ten bytes.
DownloadTaskPtr Task(const std::string& path, const std::string& md5, DownloadState state = DownloadState::Paused) {
    std::string name = path.substr(path.rfind('\\') + 1);
    name.resize(name.size() - kPartialExtension.size());
    return std::make_unique<DownloadTaskInfo>(
        DownloadTaskInfo{.size = 10,
                         .state = state,
                         .url = "https://example.test/pan/downloadFileSlice?md5=" + md5,
                         .md5 = md5,
                         .name = name,
                         .localPath = path});
}

} // namespace

TEST(DownloadNames, SamePathAllowsOnlyANumberInFullWidthParentheses) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Numbering counts from 1 and may have several digits, so 12 matches while 0 does not. ASCII
    // parentheses are ordinary characters of a different name. The last two rows show that a
    // folder part is required: even two equal empty strings are not the same path.
    const Case cases[] = {
        {"D:\\dl\\a.txt", "D:\\dl\\a.txt", true},
        {"D:\\dl\\a.txt", "D:\\dl\\a（1）.txt", true},
        {"D:\\dl\\a.txt", "D:\\dl\\a（12）.txt", true},
        {"D:\\dl\\a.txt", "D:\\dl\\a（0）.txt", false},
        {"D:\\dl\\a.txt", "D:\\dl\\a（x）.txt", false},
        {"D:\\dl\\a.txt", "D:\\dl\\a(1).txt", false},
        {"D:\\dl\\a.txt", "D:\\dl\\b（1）.txt", false},
        {"a.txt", "a（1）.txt", false}, // no folder
        {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSamePath(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(DownloadNames, UniqueNamesCountUpBeforeTheExtension) {
    struct Case {
        const char* path;
        const char* newPath;
        const char* newName;
    };
    // The number goes before the last extension that remains once the partial one is set aside.
    // For "a（9）.tar.gz" that is ".gz", and the stem "a（9）.tar" has no number at its end, so it
    // gains（1）instead of the 9 becoming 10. A bracket that holds no number, as in "b（x）", is
    // replaced rather than kept.
    const Case cases[] = {
        {"D:\\dl\\a.txt.tessarune", "D:\\dl\\a（1）.txt.tessarune", "a（1）.txt"},
        {"D:\\dl\\a（1）.txt.tessarune", "D:\\dl\\a（2）.txt.tessarune", "a（2）.txt"},
        {"D:\\dl\\a（9）.tar.gz.tessarune", "D:\\dl\\a（9）.tar（1）.gz.tessarune", "a（9）.tar（1）.gz"},
        {"D:\\dl\\README.tessarune", "D:\\dl\\README（1）.tessarune", "README（1）"},
        {"D:\\dl\\b（x）.txt.tessarune", "D:\\dl\\b（1）.txt.tessarune", "b（1）.txt"},
    };
    for (const Case& c : cases) {
        // MakeUniqueName rewrites the path in place and fills in the matching name, hence the
        // mutable copy of each row.
        std::string path = c.path;
        std::string name;
        ASSERT_TRUE(MakeUniqueName(path, name)) << c.path;
        EXPECT_EQ(path, c.newPath);
        EXPECT_EQ(name, c.newName);
    }
    std::string noFolder = "a.txt.tessarune";
    std::string noPartial = "D:\\dl\\a.txt";
    std::string name;
    EXPECT_FALSE(MakeUniqueName(noFolder, name));
    EXPECT_FALSE(MakeUniqueName(noPartial, name));
}

TEST(DownloadNames, ReservationsRenameOtherFilesAndRefuseTheSameFileTwice) {
    LocalNameReservations names;
    std::string path = "D:\\dl\\a.txt.tessarune";
    std::string name = "a.txt";
    EXPECT_EQ(names.Reserve(path, name, "Y"), LocalNameReservations::Outcome::Reserved);
    // The same md5 for the same path is the one case of a true repeat; a different md5 on that
    // path, as below, is another file and gets a new name.
    std::string again = "D:\\dl\\a.txt.tessarune";
    EXPECT_EQ(names.Reserve(again, name, "Y"), LocalNameReservations::Outcome::Duplicate);

    std::string other = "D:\\dl\\a.txt.tessarune";
    std::string otherName = "a.txt";
    // Both arguments are in-out: the caller must go on with the rewritten path and name, since
    // those are what was reserved.
    EXPECT_EQ(names.Reserve(other, otherName, "X"), LocalNameReservations::Outcome::Reserved);
    EXPECT_EQ(other, "D:\\dl\\a（1）.txt.tessarune");
    EXPECT_EQ(otherName, "a（1）.txt");

    // X already goes to a（1）.txt.
    std::string sameAsX = "D:\\dl\\a.txt.tessarune";
    // The request carries the unnumbered path while the reservation holds the numbered one. A
    // plain string comparison would miss the match and reserve a second name for the same file.
    EXPECT_EQ(names.Reserve(sameAsX, otherName, "X"), LocalNameReservations::Outcome::Duplicate);

    std::string third = "D:\\dl\\a.txt.tessarune";
    std::string thirdName = "a.txt";
    // Here（1）is already held by X, so the count has to go on to（2）; one renaming step is not
    // enough.
    EXPECT_EQ(names.Reserve(third, thirdName, "Z"), LocalNameReservations::Outcome::Reserved);
    EXPECT_EQ(third, "D:\\dl\\a（2）.txt.tessarune");

    // Y, X and Z make three; the two duplicates added nothing. Releasing a path also frees its
    // md5, and a second release of it reports false.
    EXPECT_EQ(names.FileCount(), 3u);
    EXPECT_TRUE(names.Release("D:\\dl\\a（1）.txt.tessarune"));
    EXPECT_FALSE(names.HasMd5("X"));
    EXPECT_FALSE(names.Release("D:\\dl\\a（1）.txt.tessarune"));
    std::string empty;
    EXPECT_EQ(names.Reserve(empty, name, "Q"), LocalNameReservations::Outcome::Invalid);
}

TEST(DownloadRecords, ReadBackWhatWasWrittenAsValidJson) {
    test::TempFolder folder;
    const DownloadRecordStore records(folder.Path() + "download");
    ASSERT_TRUE(base::EnsureFolder(records.Folder()));
    // Quotes, backslashes and non-ASCII text would break the JSON or come back changed if written
    // without escaping. No file is created at localPath, so characters that Windows forbids in
    // file names do no harm here.
    DownloadTaskInfo task{.size = 4096,
                          .state = DownloadState::Paused,
                          .url = "https://up.test/pan/downloadFileSlice?md5=m&sha=s&idcId=1",
                          .md5 = "0123456789abcdef0123456789abcdef",
                          .name = "报告 \"终稿\" \\ v2.txt",
                          .localPath = folder.File("报告 \"终稿\" \\ v2.txt.tessarune"),
                          .message = "网络\"错误\""};
    ASSERT_TRUE(records.Write(task));
    const std::string file = records.PathFor(task.localPath);
    // The record's file name is the MD5 of the local path, so a path leads straight to its one
    // record and none of its special characters reach the record's own name.
    EXPECT_EQ(file, records.Folder() + "\\" + util::algorithm::CalcStringMD5(task.localPath) + ".txt");
    const auto text = base::ReadFileBytes(file);
    ASSERT_TRUE(text);
    EXPECT_TRUE(base::ParseJson(*text)) << *text;
    EXPECT_EQ(text->find("sessionId"), std::string::npos);

    const auto back = records.Read(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, task.name);
    EXPECT_EQ(back->localPath, task.localPath);
    EXPECT_EQ(back->message, task.message);
    EXPECT_EQ(back->state, DownloadState::Paused);
    // The task above leaves recordFolder unset; the task read back names the folder of the store
    // it came from.
    EXPECT_EQ(back->recordFolder, records.Folder());

    // The state changes within the existing record, so the list still holds a single file. Once
    // the record is removed, SetState reports false instead of creating a new one.
    EXPECT_TRUE(records.SetState(task.localPath, DownloadState::Waiting));
    EXPECT_EQ(records.Read(file)->state, DownloadState::Waiting);
    EXPECT_EQ(records.List(), std::vector<std::string>{file});
    EXPECT_TRUE(records.Remove(task.localPath));
    EXPECT_FALSE(records.SetState(task.localPath, DownloadState::Paused));
}

TEST(DownloadRecords, DamagedOrForeignRecordsGiveNoTask) {
    const std::string good =
        R"({"name":"a.txt","md5":"m","url":"https://u.test/x","path":"C:\\d\\a.txt.tessarune","size":10,"status":2,"msg":""})";
    // Half a record and an empty text are not JSON, and an array is JSON but no object. The
    // win.ini row matters most: deleting a task removes the file at its path, so a record must not
    // be able to point at a file that is no partial download. Parse has to return an empty result
    // for broken bytes too, since an exception would end the test.
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {good, true},
        {good.substr(0, good.size() / 2), false},
        {"", false},
        {"[1,2]", false},
        {R"({"name":"a.txt","md5":"m","url":"https://u.test/x","path":"C:\\Windows\\win.ini","size":10})", false},
        {R"({"name":"a.txt","md5":"m","url":"https://u.test/x","path":"C:\\d\\a.txt.tessarune","size":0})", false},
        {R"({"name":"","md5":"m","url":"https://u.test/x","path":"C:\\d\\a.txt.tessarune","size":10})", false},
        {R"({"name":"a.txt","md5":7,"url":"https://u.test/x","path":"C:\\d\\a.txt.tessarune","size":10})", false},
        {"\xff\xfe{\"name\"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownloadRecordStore::Parse(c.text).has_value(), c.read) << c.text;
}

TEST(DownloadRecords, TheLocalFileDecidesTheRestoredState) {
    test::TempFolder folder;
    const DownloadRecordStore records(folder.Path() + "download");
    ASSERT_TRUE(base::EnsureFolder(records.Folder()));
    // Writes a record of declared size 4 next to a local file with the given bytes, then reads it
    // back. The old local file is removed first, so one call's bytes cannot influence the next;
    // empty bytes mean no file at all.
    const auto restored = [&](int status, std::string_view localBytes) {
        const std::string local = folder.File("f.bin.tessarune");
        base::RemoveFile(local);
        if (!localBytes.empty())
            WriteFile(local, localBytes);
        Json::Value json(Json::objectValue);
        json["name"] = "f.bin";
        json["md5"] = "m";
        json["url"] = "https://u.test/x";
        json["path"] = local;
        json["size"] = 4;
        json["status"] = status;
        WriteFile(folder.File("r.txt"), base::WriteJson(json));
        return records.Read(folder.File("r.txt"));
    };
    EXPECT_EQ(restored(2, "ab")->state, DownloadState::Paused);
    EXPECT_EQ(restored(9, "ab")->state, DownloadState::Downloading);
    // With all 4 of 4 bytes present, the stored pause gives way to Downloading; with 2 of 4,
    // above, it is kept. Six bytes exceed the declared 4, so the task fails, and downloaded
    // reports the 6 bytes really there.
    EXPECT_EQ(restored(2, "abcd")->state, DownloadState::Downloading);
    const auto larger = restored(2, "abcdef");
    EXPECT_EQ(larger->state, DownloadState::Failed);
    EXPECT_EQ(larger->message, kDamagedDownloadText);
    EXPECT_EQ(larger->downloaded, 6);
}

TEST(DownloadFiles, AServiceNameStaysOneSafeNameInsideTheFolder) {
    test::TempFolder folder;
    const std::string target = DownloadTargetPath(folder.Path(), "..\\..\\evil.exe");
    ASSERT_FALSE(target.empty());
    EXPECT_EQ(target.rfind(folder.Path(), 0), 0u);
    // The search starts just behind the folder prefix, so finding no backslash proves the rest is
    // a single name. Dots without separators cannot climb out of the folder.
    EXPECT_EQ(target.find('\\', folder.Path().size()), std::string::npos) << target;
    EXPECT_TRUE(target.ends_with(".tessarune"));

    WriteFile(folder.File("a.txt"), "old");
    // A name is free only if neither the finished nor the partial file exists: "a.txt" blocks the
    // plain name, then the partial file of（1）blocks that number as well.
    EXPECT_EQ(DownloadTargetPath(folder.Path(), "a.txt"), folder.File("a（1）.txt.tessarune"));
    WriteFile(folder.File("a（1）.txt.tessarune"), "partial");
    EXPECT_EQ(DownloadTargetPath(folder.Path(), "a.txt"), folder.File("a（2）.txt.tessarune"));
    EXPECT_EQ(DownloadTargetPath("", "a.txt"), "");
}

// Such a file would be taken for another download's partial file, which its download empties and its deletion removes.
TEST(DownloadFiles, AFinishedFileNeverTakesANameThatLooksPartial) {
    test::TempFolder folder;
    EXPECT_EQ(DownloadTargetPath(folder.Path(), "photo.jpg"), folder.File("photo.jpg.tessarune"));
    // Simply appending the extension would later finish as "photo.jpg.tessarune", which is the
    // partial name of "photo.jpg". The underscore breaks that ending. The upper-case row gets it
    // too, because Windows treats both spellings as one file name.
    const std::string partial = DownloadTargetPath(folder.Path(), "photo.jpg.tessarune");
    EXPECT_EQ(partial, folder.File("photo.jpg.tessarune_.tessarune"));
    EXPECT_EQ(DownloadTargetPath(folder.Path(), "photo.jpg.TESSARUNE"), folder.File("photo.jpg.TESSARUNE_.tessarune"));

    WriteFile(partial, "cloud");
    EXPECT_EQ(RenameFinishedDownload(partial), folder.File("photo.jpg.tessarune_"));
    EXPECT_FALSE(base::FileExists(folder.File("photo.jpg.tessarune")));

    // A partial file named before, whose final name has the extension, and whose first numbered name is taken too.
    const std::string older = folder.File("photo.jpg.tessarune.tessarune");
    WriteFile(older, "older");
    // Removing one extension would leave "photo.jpg.tessarune", so the underscore is added at this
    // point. That name already holds the "cloud" bytes, and the number goes before the last
    // extension, here ".tessarune_".
    EXPECT_EQ(RenameFinishedDownload(older), folder.File("photo.jpg（1）.tessarune_"));
    EXPECT_EQ(base::ReadFileBytes(folder.File("photo.jpg.tessarune_")), "cloud");
    EXPECT_FALSE(base::FileExists(folder.File("photo.jpg.tessarune")));
}

TEST(DownloadFiles, AFinishedFileTakesAFreeNameAndIsNeverLost) {
    test::TempFolder folder;
    const std::string partial = folder.File("a.txt.tessarune");
    WriteFile(partial, "new");
    WriteFile(folder.File("a.txt"), "old");
    // A folder holds the first numbered name.
    ASSERT_TRUE(base::EnsureFolder(folder.File("a（1）.txt")));
    const auto moved = RenameFinishedDownload(partial);
    ASSERT_TRUE(moved);
    // Looking only for files would take（1）as free, although the folder occupies it.
    EXPECT_EQ(*moved, folder.File("a（2）.txt"));
    EXPECT_EQ(*base::ReadFileBytes(*moved), "new");
    EXPECT_EQ(*base::ReadFileBytes(folder.File("a.txt")), "old");
    EXPECT_FALSE(base::FileExists(partial));

    // A path that is no partial download, or a partial file that is gone, moves nothing.
    EXPECT_FALSE(RenameFinishedDownload(folder.File("a.txt")));
    EXPECT_FALSE(RenameFinishedDownload(partial));
    EXPECT_EQ(*base::ReadFileBytes(folder.File("a.txt")), "old");
}

// A stop cuts the digest short: what the file is stays unknown, and the file stays for the next look.
TEST(DownloadFiles, OnlyAFileKnownToDifferIsDeleted) {
    test::TempFolder folder;
    const std::string path = folder.File("f.bin.tessarune");
    const std::string bytes = "0123456789";
    const DownloadTaskPtr task = Task(path, util::algorithm::CalcStringMD5(bytes));
    std::stop_source stopped;
    stopped.request_stop();

    WriteFile(path, bytes);
    // False covers two cases, a mismatch and an unfinished check, so a caller must not delete the
    // file on this result alone.
    EXPECT_FALSE(IsFileComplete(*task, stopped.get_token()));
    EXPECT_TRUE(base::FileExists(path));
    EXPECT_TRUE(IsFileComplete(*task));

    // Same length, different bytes: the size fits and only the digest can tell. Deleting the file
    // must also reset downloaded, or the count would describe bytes that are gone.
    WriteFile(path, "9876543210");
    task->downloaded = 10;
    EXPECT_FALSE(IsFileComplete(*task));
    EXPECT_FALSE(base::FileExists(path));
    EXPECT_EQ(task->downloaded, 0);
}

TEST(DownloadManagerTest, QueuesAFileOnceAndFreesTheDuplicate) {
    test::TempFolder folder;
    FakeList list;
    DownloadManager manager;
    const HWND owner = GetDesktopWindow();
    manager.Init(owner, &list, {.userId = 7, .userFolder = folder.Path()});
    const std::string path = folder.File("a.txt.tessarune");
    EXPECT_EQ(manager.AddTask(Task(path, "Y"), true, true), 0);
    // A duplicate also returns 0, so the result does not tell the two apart; the single record
    // checked further down does. The manager takes ownership of the task either way.
    EXPECT_EQ(manager.AddTask(Task(path, "Y"), true, true), 0);
    EXPECT_TRUE(manager.HasMd5("Y"));
    EXPECT_FALSE(manager.HasMd5(""));
    EXPECT_TRUE(manager.NextTask() == nullptr); // paused tasks are not taken
    manager.SetWaiting(path);
    // A worker's last look: a task keeps it running, none stops it, so that the next task's start runs it again.
    test::IdleWorker worker;
    worker.Start();
    // Ownership moves to the caller, and the state becomes Downloading during the handover. The
    // queue is then empty, so the next call returns null and stops the worker.
    auto taken = manager.NextTask(&worker);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_EQ(taken->state, DownloadState::Downloading);
    EXPECT_TRUE(manager.NextTask(&worker) == nullptr);
    EXPECT_FALSE(worker.IsRunning());

    EXPECT_EQ(DownloadRecordStore(folder.Path() + "download").List().size(), 1u);
    EXPECT_EQ(manager.SetRecordState(path, DownloadState::Paused), 0);
    WriteFile(path, "partial");
    // The task itself is still held by the variable above, not by the queue. Deletion by path must
    // nevertheless remove the partial file, the md5 and the record.
    EXPECT_EQ(manager.DeleteTask(path), 0);
    EXPECT_FALSE(base::FileExists(path));
    EXPECT_FALSE(manager.HasMd5("Y"));
    EXPECT_TRUE(DownloadRecordStore(folder.Path() + "download").List().empty());
    EXPECT_EQ(manager.DeleteTask(""), -1);
    auto notPartial = Task(folder.File("b.txt.tessarune"), "B");
    // The path is exchanged only after building, because the helper cuts the extension's length
    // off any path and would throw on "b.txt".
    notPartial->localPath = folder.File("b.txt");
    EXPECT_EQ(manager.AddTask(std::move(notPartial), true, true), -1);
    EXPECT_FALSE(manager.HasMd5("B"));

    manager.RemoveFileRows("Y");
    EXPECT_EQ(list.removed, std::vector<std::string>{"Y"});
    // After this call row removals no longer reach the list, so the count stays at 1.
    manager.ClearObserver(&list);
    manager.RemoveFileRows("Y");
    EXPECT_EQ(list.removed.size(), 1u);
}

TEST(DownloadManagerTest, ALimitMakesNewTasksWaitAndAsksBeforeLeaving) {
    test::TempFolder folder;
    FakeList list;
    list.limited = true;
    DownloadManager manager;
    manager.Init(GetDesktopWindow(), &list, {.userId = 7, .userFolder = folder.Path()});
    // With no task there is nothing to ask about, so the result is false even though the callback
    // would refuse.
    EXPECT_FALSE(manager.CheckDownloadFileIsRunning([](const std::string&) { return false; }));
    EXPECT_EQ(manager.AddTask(Task(folder.File("b.txt.tessarune"), "B", DownloadState::Downloading), true, false), 0);
    EXPECT_EQ(manager.WorkerCount(), 0u); // waiting, so nothing started
    std::string asked;
    // True means that leaving is held back: a callback answering false gives true, one answering
    // true gives false, and an empty callback gives false. The comma expression stores the
    // question before it answers.
    EXPECT_TRUE(manager.CheckDownloadFileIsRunning([&](const std::string& text) { return asked = text, false; }));
    EXPECT_EQ(asked, DownloadManager::kExitQuestion);
    EXPECT_FALSE(manager.CheckDownloadFileIsRunning([](const std::string&) { return true; }));
    EXPECT_FALSE(manager.CheckDownloadFileIsRunning({}));
}

TEST(DownloadManagerTest, AfterLogoutATaskIsOnlySavedInItsOwnAccount) {
    test::TempFolder first;
    test::TempFolder second;
    FakeList list;
    DownloadManager manager;
    manager.Init(GetDesktopWindow(), &list, {.userId = 1, .userFolder = first.Path()});
    const std::string path = first.File("c.txt.tessarune");
    ASSERT_EQ(manager.AddTask(Task(path, "C", DownloadState::Waiting), true, false), 0);
    // Taking the task out of the queue before ClearAll is the point of the test: clearing must
    // forget its md5 although it cannot reach the task itself.
    DownloadTaskPtr held = manager.NextTask(); // as a worker holds it
    ASSERT_TRUE(held);
    manager.ClearAll();
    EXPECT_FALSE(manager.HasMd5("C"));
    manager.Init(GetDesktopWindow(), &list, {.userId = 2, .userFolder = second.Path()});
    // The worker hands its task back only after the next login: it never joins that account's queue.
    EXPECT_EQ(manager.AddTask(std::move(held), false, false), 0);
    EXPECT_TRUE(manager.NextTask() == nullptr);
    EXPECT_EQ(DownloadRecordStore(first.Path() + "download").List().size(), 1u);
    EXPECT_TRUE(DownloadRecordStore(second.Path() + "download").List().empty());
    manager.JoinAll();
}

TEST(DownloadManagerTest, ATaskWithoutLocalRoomIsListedButNeverTaken) {
    test::TempFolder folder;
    FakeList list;
    DownloadManager manager;
    manager.Init(GetDesktopWindow(), &list, {.userId = 7, .userFolder = folder.Path()});
    // The task is accepted and its md5 is held, but this state starts no worker and makes NextTask
    // pass over it. The state is also written to the record, so it survives a restart.
    ASSERT_EQ(manager.AddTask(Task(folder.File("big.iso.tessarune"), "BIG", DownloadState::NoLocalSpace), true, true),
              0);
    EXPECT_TRUE(manager.HasMd5("BIG"));
    EXPECT_EQ(manager.WorkerCount(), 0u);
    EXPECT_TRUE(manager.NextTask() == nullptr);
    const auto record =
        DownloadRecordStore(folder.Path() + "download")
            .Read(DownloadRecordStore(folder.Path() + "download").PathFor(folder.File("big.iso.tessarune")));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->state, DownloadState::NoLocalSpace);
}

TEST(DownloadManagerTest, DamagedRecordsAreSkippedWhenTheListIsLoaded) {
    test::TempFolder folder;
    const DownloadRecordStore records(DownloadRecordStore::FolderOf(folder.Path()));
    // No folder is created beforehand, so Write must leave it in place for the two WriteFile calls
    // after it. All three records must exist before Init, which loads the list.
    ASSERT_TRUE(records.Write(*Task(folder.File("good.txt.tessarune"), "GOOD")));
    WriteFile(records.Folder() + "\\damaged.txt", "{\"name\":\"x\",\"md5\":");
    WriteFile(records.Folder() + "\\foreign.txt",
              R"({"name":"w","md5":"W","url":"https://u.test/x","path":"C:\\Windows\\win.ini","size":10})");
    FakeList list;
    DownloadManager manager;
    manager.Init(GetDesktopWindow(), &list, {.userId = 7, .userFolder = folder.Path()});
    // The checks wait for JoinAll, so that loading still under way on a thread cannot make them
    // fail by chance.
    manager.JoinAll();
    EXPECT_TRUE(manager.HasMd5("GOOD"));
    EXPECT_FALSE(manager.HasMd5("W"));
    EXPECT_TRUE(base::FileExists(records.Folder() + "\\damaged.txt")); // left as it was
}

TEST(DownloadWorker, TheConfiguredLimitIsInMebibytesPerSecond) {
    // 10 × 1024 × 1024 = 10485760 bytes. Zero, negative, empty, non-numeric and oversized values
    // select the default instead of meaning no limit or a stopped download.
    EXPECT_EQ(DownloadSpeedLimitFrom("10"), 10485760);
    for (const char* value : {"0", "-3", "", "x", "99999999999"})
        EXPECT_EQ(DownloadSpeedLimitFrom(value), DownloadFileThread::kDefaultSpeedLimit) << value;
}
