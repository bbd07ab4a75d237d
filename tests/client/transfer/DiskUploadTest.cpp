/*
 * Checks how uploads are recorded on disk and how the engine keeps them through pauses, failed
 * checks, account switches and restarts. The first tests use the record store alone; the others
 * run a real engine with a replaced list, account and file check. An upload is given an id and
 * shown to the list, then checked on the engine's own thread, and then recorded and queued, so
 * tests wait for an effect instead of expecting it right after the call. In these tests an account
 * is left with ClearAll, and the next one enters by changing what the account source returns
 * before a new observer is set.
 */
#include "transfer/disk/UploadFileManager.h"
#include "transfer/disk/UploadRecordStore.h"
#include "transfer/engine/UploadCacheFileManager.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <semaphore>
#include <set>
#include <thread>

namespace {

// Keeps the ids that the engine hands out, which is how a test learns them, since UploadLocalFile
// returns just a status. Its limit is never reached; a test that needs the queue to stand still
// overrides that.
class FakeList : public FileHandleObserver {
public:
    bool IsUploadLimitReached(int) override { return false; }
    HWND GetNotifyWindow() override { return nullptr; }
    void AddFileData(int taskId, const std::string&, int64_t, bool) override { added.Lock()->push_back(taskId); }

    base::Guarded<std::vector<int>> added;
};

// The name, path and message hold quotes, backslashes or Chinese text, which come back wrong if
// the record's JSON is not escaped properly. Tests that pass 0 as the task id let the engine give
// a new one.
UploadTask Recorded(int taskId, const std::string& folder) {
    return UploadTask{.id = 321,
                      .fileStatus = TaskState::Stopped,
                      .fileSize = 2048,
                      .fileName = "装机 \"包\".apk",
                      .md5 = "0123456789abcdef0123456789abcdef",
                      .sha = "s",
                      .panServer = "https://up.test/upload1",
                      .localPath = folder + "a\\b\\装机 \"包\".apk",
                      .isPad = false,
                      .isSyncPan = true,
                      .bytesDone = 1024,
                      .message = "失败\\原因",
                      .taskId = taskId,
                      .addTime = 1700000000000};
}

} // namespace

TEST(UploadRecords, ARecordIsNamedByItsIdAndReadsBackUnchanged) {
    test::TempFolder user;
    UploadRecordStore records(UploadRecordStore::FolderOf(user.Path()));
    ASSERT_FALSE(records.Folder().empty());
    // The file name is the MD5 of the id in decimal, so a record's path follows from the id alone
    // and needs no index.
    EXPECT_EQ(records.PathFor(4711), records.Folder() + "\\" + util::algorithm::CalcStringMD5("4711") + ".txt");
    EXPECT_EQ(records.PathFor(0), "");

    UploadTask task = Recorded(4711, user.Path());
    task.recordPath = records.PathFor(4711);
    ASSERT_TRUE(records.Write(task));
    const auto text = base::ReadFileBytes(task.recordPath);
    // Checked with the JSON parser as well, as the store could otherwise read back its own badly
    // escaped text and hide the damage.
    ASSERT_TRUE(text && base::ParseJson(*text)) << text.value_or("");

    const auto back = records.Read(task.recordPath);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fileName, task.fileName);
    EXPECT_EQ(back->localPath, task.localPath);
    EXPECT_EQ(back->message, task.message);
    EXPECT_EQ(back->id, 321);
    EXPECT_EQ(back->fileStatus, TaskState::Stopped);
    // A stopped upload must not go on by itself. A record that names no state comes back with this
    // flag set, as the next test shows.
    EXPECT_FALSE(back->retryFlag);
    EXPECT_EQ(back->bytesDone, 1024);
    EXPECT_EQ(back->addTime, task.addTime);
}

TEST(UploadRecords, DamagedRecordsAreRefusedAndTheFileNeverNamesItsOwnPath) {
    const std::string base = R"("name":"a.apk","md5":"m","url":"","path":"C:\\a.apk","size":5,"atime":9,"itemId":8)";
    // The text in the second case has size twice, 5 and then 0, and is refused for the zero. An
    // empty url is accepted, but a missing one is not.
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {"{" + base + "}", true},
        {"{" + base + R"(,"size":0})", false},
        {R"({"name":"a.apk","md5":"m","url":"","path":"C:\\a.apk"})", false}, // no itemId
        {R"({"name":"","md5":"m","url":"","path":"C:\\a.apk","itemId":8})", false},
        {R"({"name":"a.apk","md5":"m","path":"C:\\a.apk","itemId":8})", false}, // no url
        {"{" + base, false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UploadRecordStore::Parse(c.text).has_value(), c.read) << c.text;
    // The base text names no state, so the upload counts as restored and may go on by itself.
    const auto restored = UploadRecordStore::Parse("{" + base + "}");
    EXPECT_EQ(restored->fileStatus, TaskState::Restored);
    EXPECT_TRUE(restored->retryFlag);

    test::TempFolder user;
    const UploadRecordStore records(UploadRecordStore::FolderOf(user.Path()));
    std::ofstream(base::FsPath(user.File("x.txt"))) << "{" << base << R"(,"cpath":"C:\\Windows\\win.ini"})";
    // The path comes from itemId 8, neither from the text's own cpath nor from the place the file
    // was read from. Otherwise a later write or delete would go to whatever file the text names.
    EXPECT_EQ(records.Read(user.File("x.txt"))->recordPath, records.PathFor(8));
}

TEST(UploadRecords, ARecordThatNamesNoSizeOrTimeIsStillReadAfterItIsWrittenAgain) {
    const auto read = UploadRecordStore::Parse(R"({"name":"a.apk","md5":"m","url":"","path":"C:\\a.apk","itemId":8})");
    ASSERT_TRUE(read);
    // A size of 0 is refused on reading, so a record that came without one must not be written in
    // a form that Parse then rejects.
    const std::string written = UploadRecordStore::Format(*read);
    EXPECT_TRUE(UploadRecordStore::Parse(written)) << written;
}

TEST(UploadRecords, RewritesOfOneRecordFromManyThreadsLoseNothing) {
    test::TempFolder user;
    UploadRecordStore records(UploadRecordStore::FolderOf(user.Path()));
    UploadTask task = Recorded(55, user.Path());
    task.bytesDone = 0;
    ASSERT_TRUE(records.Write(task));
    constexpr int kEach = 100;
    // Rewrite has to read, change and write as one step. If both threads read 41 and both wrote
    // 42, one addition would be lost and the total would fall short of 200.
    const auto bump = [&] {
        for (int i = 0; i < kEach; ++i)
            records.Rewrite(55, [](UploadTask& held) { ++held.bytesDone; });
    };
    std::jthread a(bump);
    std::jthread b(bump);
    a.join();
    b.join();
    EXPECT_EQ(records.Read(records.PathFor(55))->bytesDone, 2 * kEach);
}

// Runs one engine over temporary folders. The engine is declared last and so destroyed first,
// while the folders and the list it uses still exist.
class DiskUploadEngine : public testing::Test {
protected:
    DiskUploadEngine() {
        // The lambda reads both members at the time of the call, so a test changes the account
        // simply by changing them.
        m_engine.SetAccountSource(
            [this] { return UploadFileManager::Account{.userId = m_userId, .userFolder = m_user->Path()}; });
        // Every file has the same content, as far as the engine can tell.
        m_engine.SetPreparer([](UploadTask& task, const std::stop_token&) {
            task.md5 = "samecontent";
            return true;
        });
        m_engine.SetObserver(&m_list);
    }
    // The tasks are dropped first and the threads joined after that, so none of them is still
    // running when the members go.
    ~DiskUploadEngine() override {
        m_engine.ClearAll();
        m_engine.JoinAll();
    }

    // The next account logs in.
    void SwitchAccount(FakeList& list) {
        // The former folder is kept, because the engine may still write records of the account
        // that was left. One is kept at a time: a second switch deletes the folder before it.
        // Folder and id change before SetObserver, so that the new list meets the new account.
        m_former = std::exchange(m_user, std::make_unique<test::TempFolder>());
        ++m_userId;
        m_engine.SetObserver(&list);
    }

    // Writes seven bytes, the size that most callers pass on to the engine.
    std::string LocalFile(const std::string& name) {
        const std::string path = m_files.File(name);
        std::ofstream(base::FsPath(path)) << "content";
        return path;
    }

    test::TempFolder m_files;
    std::unique_ptr<test::TempFolder> m_user = std::make_unique<test::TempFolder>();
    std::unique_ptr<test::TempFolder> m_former;
    int64_t m_userId = 5;
    FakeList m_list;
    UploadFileManager m_engine;
};

TEST_F(DiskUploadEngine, ASecondTaskForTheSameContentIsDropped) {
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("a.apk"), 7, true), 0);
    // The first task has to be through its check, or the engine would have no digest to compare
    // the second one with.
    ASSERT_TRUE(test::WaitFor([&] { return m_engine.QueuedTaskIds().size() == 1; }));
    const int first = m_list.added.Lock()->at(0);
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("b.apk"), 7, true), 0);
    ASSERT_TRUE(test::WaitFor([&] { return m_list.added.Lock()->size() == 2; }));
    const int second = m_list.added.Lock()->at(1);
    // The second upload gets an id and a row like the first, since its content is known only after
    // its check; then it is dropped.
    ASSERT_TRUE(test::WaitFor([&] { return !m_engine.HasTask(second); }));
    EXPECT_TRUE(m_engine.HasTask(first));
    // The first one's record was written before it was queued.
    EXPECT_TRUE(base::FileExists(m_engine.GetRecordFilePath(first)));
    EXPECT_FALSE(base::FileExists(m_engine.GetRecordFilePath(second)));

    EXPECT_EQ(m_engine.UploadLocalFile("", 7, true), -1);
    EXPECT_EQ(m_engine.UploadLocalFile(LocalFile("c.apk"), 0, true), -1);
}

TEST_F(DiskUploadEngine, AFileWhoseCheckFailedIsCheckedAgainWhenTheUserRetriesIt) {
    std::atomic<int> checks = 0;
    m_engine.SetPreparer([&](UploadTask& task, const std::stop_token&) {
        // The count is compared before it goes up, so the first check fails and later ones pass.
        if (checks++ == 0)
            return false;
        task.md5 = "readable";
        return true;
    });
    // With every place taken, so that no worker starts.
    class FullList : public FakeList {
        bool IsUploadLimitReached(int) override { return true; }
    } list;
    m_engine.SetObserver(&list);
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("locked.apk"), 7, true), 0);
    const int id = list.added.Lock()->at(0);
    // A failed check leaves the task queued, so that the user can retry it, but without a record.
    ASSERT_TRUE(test::WaitFor([&] { return checks == 1 && m_engine.QueuedTaskIds() == std::vector{id}; }));
    EXPECT_FALSE(base::FileExists(m_engine.GetRecordFilePath(id)));

    m_engine.StartTask(id, true);
    ASSERT_TRUE(test::WaitFor([&] { return base::FileExists(m_engine.GetRecordFilePath(id)); }));
    UploadTask saved;
    ASSERT_EQ(m_engine.ReadRecordFile(saved, m_engine.GetRecordFilePath(id)), 0);
    EXPECT_EQ(saved.md5, "readable");
    EXPECT_EQ(saved.fileStatus, TaskState::Waiting);
    EXPECT_EQ(checks, 2);
    // The retried task stands in the queue once, under the same id.
    EXPECT_EQ(m_engine.QueuedTaskIds(), std::vector{id});
    // This list dies before the fixture's destructor runs, so the engine has to let go of it here.
    m_engine.ClearObserver(&list);
}

TEST_F(DiskUploadEngine, ARestoredTaskKeepsItsUploadIdAndItsRecordFollowsItsState) {
    auto task = std::make_unique<UploadTask>(Recorded(0, m_files.Path()));
    task->localPath = LocalFile("r.apk");
    // Without a digest the task depends on the check, which gives it "samecontent"; the deletion
    // by MD5 below relies on that.
    task->md5.clear();
    ASSERT_EQ(m_engine.AddRequestUploadFileData(std::move(task)), 0);
    const int id = m_list.added.Lock()->at(0);
    // The upload id from the record is known at once, before the check has to be over, so the
    // upload can go on under the id it had.
    EXPECT_EQ(UploadCacheFileManager::instance().GetUploadId(id, false), 321);
    ASSERT_TRUE(test::WaitFor([&] { return base::FileExists(m_engine.GetRecordFilePath(id)); }));
    EXPECT_EQ(m_engine.UpdateRecord(id, TaskState::Stopped, 99), 0);
    UploadTask back;
    ASSERT_EQ(m_engine.ReadRecordFile(back, m_engine.GetRecordFilePath(id)), 0);
    EXPECT_EQ(back.fileStatus, TaskState::Stopped);
    EXPECT_EQ(back.bytesDone, 99);
    EXPECT_EQ(m_engine.UpdateRecord(424242, TaskState::Stopped, 1), 0); // no record: nothing to do

    EXPECT_EQ(m_engine.DeleteTasksByMd5("samecontent"), 0);
    EXPECT_FALSE(m_engine.HasTask(id));
    EXPECT_FALSE(base::FileExists(m_engine.GetRecordFilePath(id)));
    EXPECT_EQ(m_engine.AddRequestUploadFileData(nullptr), -1);
}

TEST_F(DiskUploadEngine, ARestoredUploadThatWasStoppedOrHadFailedComesBackSoAndWaitsForTheUser) {
    for (const TaskState state : {TaskState::Stopped, TaskState::Failed}) {
        SCOPED_TRACE(static_cast<int>(state));
        UploadTask recorded = Recorded(0, m_files.Path());
        recorded.fileStatus = state;
        recorded.localPath = LocalFile("r" + std::to_string(static_cast<int>(state)) + ".apk");
        // As the page reads it back: the record decides whether it resumes by itself.
        auto task = std::make_unique<UploadTask>(*UploadRecordStore::Parse(UploadRecordStore::Format(recorded)));
        // The old id is cleared, so the engine gives a new one and the record is found under that.
        task->taskId = 0;
        ASSERT_EQ(m_engine.AddRequestUploadFileData(std::move(task)), 0);
        const int id = m_list.added.Lock()->back();
        ASSERT_TRUE(test::WaitFor([&] { return base::FileExists(m_engine.GetRecordFilePath(id)); }));
        UploadTask back;
        ASSERT_EQ(m_engine.ReadRecordFile(back, m_engine.GetRecordFilePath(id)), 0);
        EXPECT_EQ(back.fileStatus, state);
        EXPECT_FALSE(back.retryFlag);
        // This list never reports a full limit, so no worker means that the state holds the upload
        // back, not a lack of places.
        EXPECT_EQ(m_engine.WorkerCount(), 0u);
        // The next round's file gets the same digest and would be dropped as a duplicate if this
        // task stayed.
        m_engine.DeleteTask(id, true);
    }
}

TEST_F(DiskUploadEngine, AfterLogoutAHandedBackTaskIsOnlySavedInItsOwnAccount) {
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("l.apk"), 7, true), 0);
    ASSERT_TRUE(test::WaitFor([&] { return m_engine.QueuedTaskIds().size() == 1; }));
    const int id = m_list.added.Lock()->at(0);
    // Taken while the account is still there, since the checks after the switch need the path in
    // its folder.
    const std::string record = m_engine.GetRecordFilePath(id);
    ASSERT_TRUE(test::WaitFor([&] { return base::FileExists(record); }));
    UploadTask held;
    ASSERT_EQ(m_engine.ReadRecordFile(held, record), 0);
    // The result is true when the upload keeps the client from ending: a yes to the question gives
    // false and a no gives true. After ClearAll a no gives false as well, as no upload is left.
    EXPECT_FALSE(m_engine.CheckUploadFileIsRunning([](const std::string&) { return true; }));
    std::string asked;
    EXPECT_TRUE(m_engine.CheckUploadFileIsRunning([&](const std::string& text) { return asked = text, false; }));
    EXPECT_EQ(asked, UploadFileManager::kExitQuestion);

    m_engine.ClearAll();
    EXPECT_TRUE(m_engine.QueuedTaskIds().empty());
    EXPECT_FALSE(m_engine.HasTask(id));
    EXPECT_FALSE(m_engine.CheckUploadFileIsRunning([](const std::string&) { return false; }));

    // Another account logs in; the worker of the old one hands its task back.
    auto other = std::make_unique<test::TempFolder>();
    // A swap instead of an assignment: the old folder lives on in the local variable, so its
    // record can still be read below.
    std::swap(m_user, other);
    m_userId = 6;
    FakeList next;
    m_engine.SetObserver(&next);
    held.bytesDone = 5;
    // The call reports success although nothing is queued: the 5 bytes go into the old account's
    // record, and the new account sees neither task nor record.
    EXPECT_EQ(m_engine.AddTask(std::make_unique<UploadTask>(held), false), 0);
    EXPECT_TRUE(m_engine.QueuedTaskIds().empty());
    UploadTask saved;
    ASSERT_EQ(m_engine.ReadRecordFile(saved, record), 0);
    EXPECT_EQ(saved.bytesDone, 5);
    EXPECT_TRUE(UploadRecordStore(UploadRecordStore::FolderOf(m_user->Path())).List().empty());
    m_engine.ClearObserver(&next);
}

TEST_F(DiskUploadEngine, UploadsNotCheckedYetWhenTheirAccountIsLeftKeepTheirRecordsInThatAccount) {
    std::promise<void> checking;
    std::promise<void> release;
    std::atomic<int> checks = 0;
    m_engine.SetPreparer([&, released = release.get_future().share()](UploadTask& task, const std::stop_token&) {
        // Only the first check signals and waits. A promise can be set just once, and a second
        // set_value would throw.
        if (checks++ == 0) {
            checking.set_value();
            released.wait();
        }
        // The digest differs with the name; with equal ones the second upload would be dropped as
        // a duplicate.
        task.md5 = "content of " + task.fileName;
        return true;
    });
    // The first file is being checked when the account is left; the second waits behind it.
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("big.bin"), 7, true), 0);
    ASSERT_EQ(checking.get_future().wait_for(test::kPatience), std::future_status::ready);
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("next.bin"), 7, true), 0);
    const std::vector<int> ids = m_list.added.Snapshot();
    ASSERT_EQ(ids.size(), 2u);
    const std::string records[] = {m_engine.GetRecordFilePath(ids[0]), m_engine.GetRecordFilePath(ids[1])};

    m_engine.ClearAll();
    // The task is gone for the page at once, even though its check is still held on the engine's
    // thread.
    EXPECT_FALSE(m_engine.HasTask(ids[0]));
    release.set_value();
    FakeList next;
    SwitchAccount(next);
    // The one that waited has a record without its digest once the thread ended, completed when the thread next runs.
    ASSERT_TRUE(test::WaitFor([&] {
        // A record that merely exists is not enough, as it may still lack its digest; the wait
        // ends when both have theirs.
        return std::ranges::all_of(records, [&](const std::string& record) {
            UploadTask saved;
            return m_engine.ReadRecordFile(saved, record) == 0 && saved.md5 == "content of " + saved.fileName;
        });
    }));
    for (const std::string& record : records) {
        UploadTask saved;
        ASSERT_EQ(m_engine.ReadRecordFile(saved, record), 0);
        EXPECT_TRUE(saved.retryFlag); // it goes on at that account's next login
    }
    EXPECT_TRUE(test::WaitFor([&] { return m_engine.QueuedTaskIds().empty(); }));
    EXPECT_FALSE(m_engine.HasTask(ids[1]));
    // The next account's list must not hear of these uploads, and its folder must stay empty.
    EXPECT_TRUE(next.added.Lock()->empty());
    EXPECT_TRUE(UploadRecordStore(UploadRecordStore::FolderOf(m_user->Path())).List().empty());
    m_engine.ClearObserver(&next);
}

TEST_F(DiskUploadEngine, AnUploadInItsCheckWhenItsAccountIsLeftGoesOnOnceWhenThatAccountIsBack) {
    // The first check ends at the stop, as that of a large file does; the next one is held until the test lets it go.
    std::promise<void> checking;
    std::promise<void> release;
    std::atomic<int> checks = 0;
    m_engine.SetPreparer([&, released = release.get_future().share()](UploadTask& task, const std::stop_token& stop) {
        if (checks++ == 0) {
            checking.set_value();
            (void)test::WaitFor([&] { return stop.stop_requested(); });
            // Reports failure after the stop, yet the upload must count as interrupted and not be
            // lost, so a record is expected below.
            return false;
        }
        released.wait();
        task.md5 = "checked";
        return true;
    });
    class FullList : public FakeList {
        bool IsUploadLimitReached(int) override { return true; }
    } again;
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("big.bin"), 7, true), 0);
    ASSERT_EQ(checking.get_future().wait_for(test::kPatience), std::future_status::ready);
    const int id = m_list.added.Lock()->at(0);
    m_engine.ClearAll();
    ASSERT_TRUE(test::WaitFor([&] { return base::FileExists(m_engine.GetRecordFilePath(id)); }));

    // The same account logs in again while the engine checks the file anew, and its list takes its records back.
    m_engine.SetObserver(&again);
    // The engine has begun the second check by itself, and the promise holds it there, so the
    // restore below falls in the middle of it.
    ASSERT_TRUE(test::WaitFor([&] { return checks == 2; }));
    UploadTask recorded;
    ASSERT_EQ(m_engine.ReadRecordFile(recorded, m_engine.GetRecordFilePath(id)), 0);
    // The engine already has this upload in its check. Accepting the record too would queue the
    // same id twice.
    EXPECT_EQ(m_engine.AddRequestUploadFileData(std::make_unique<UploadTask>(recorded)), -1);
    release.set_value();
    ASSERT_TRUE(test::WaitFor([&] { return m_engine.HasTask(id) && !m_engine.QueuedTaskIds().empty(); }));
    EXPECT_EQ(m_engine.QueuedTaskIds(), std::vector{id});
    UploadTask saved;
    ASSERT_EQ(m_engine.ReadRecordFile(saved, m_engine.GetRecordFilePath(id)), 0);
    EXPECT_EQ(saved.md5, "checked");
    m_engine.ClearObserver(&again);
}

TEST_F(DiskUploadEngine, AnUploadWhoseCheckFailedIsCheckedAgainWhenItsAccountIsBack) {
    std::atomic<int> checks = 0;
    m_engine.SetPreparer([&](UploadTask&, const std::stop_token&) {
        ++checks;
        return false;
    });
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("gone.apk"), 7, true), 0);
    const int id = m_list.added.Lock()->at(0);
    ASSERT_TRUE(test::WaitFor([&] { return checks == 1 && m_engine.QueuedTaskIds() == std::vector{id}; }));

    m_engine.ClearAll();
    FakeList again;
    m_engine.SetObserver(&again);
    // Setting a list for the same account is enough: nothing is added again, yet the check runs a
    // second time, and after it fails the task is queued once under its old id.
    ASSERT_TRUE(test::WaitFor([&] { return checks == 2 && m_engine.QueuedTaskIds() == std::vector{id}; }));
    EXPECT_TRUE(m_engine.HasTask(id));
    m_engine.ClearObserver(&again);
}

TEST_F(DiskUploadEngine, AnUnfinishedUploadIsTakenBackOnceAndNeverByTheNextAccount) {
    UploadRecordStore own(UploadRecordStore::FolderOf(m_user->Path()));
    UploadTask recorded = Recorded(777, m_files.Path());
    recorded.localPath = LocalFile("r.apk");
    // Written straight into the account's folder, as if left by an earlier run of the client.
    recorded.recordPath = own.PathFor(777);
    ASSERT_TRUE(own.Write(recorded));
    UploadTask read;
    ASSERT_EQ(m_engine.ReadRecordFile(read, recorded.recordPath), 0);
    ASSERT_EQ(m_engine.AddRequestUploadFileData(std::make_unique<UploadTask>(read)), 0);
    // The record was taken back one line earlier, so it is refused and the list hears of 777 once.
    EXPECT_EQ(m_engine.AddRequestUploadFileData(std::make_unique<UploadTask>(read)), -1);
    EXPECT_EQ(m_list.added.Snapshot(), std::vector{777});

    // The restore of the account that is left ends after the switch: read before it, or listed before and read after.
    m_engine.ClearAll();
    FakeList next;
    SwitchAccount(next);
    UploadTask late;
    // Reading still works, as the path is given in full, so it is the adding that has to refuse a
    // record of the account that was left.
    ASSERT_EQ(m_engine.ReadRecordFile(late, recorded.recordPath), 0);
    EXPECT_EQ(m_engine.AddRequestUploadFileData(std::make_unique<UploadTask>(read)), -1);
    EXPECT_EQ(m_engine.AddRequestUploadFileData(std::make_unique<UploadTask>(late)), -1);
    EXPECT_TRUE(next.added.Lock()->empty());
    EXPECT_FALSE(m_engine.HasTask(777));
    // The one taken back before the switch is checked for its record alone.
    EXPECT_TRUE(test::WaitFor([&] { return m_engine.QueuedTaskIds().empty(); }));
    EXPECT_TRUE(UploadRecordStore(UploadRecordStore::FolderOf(m_user->Path())).List().empty());
    // The refusal leaves the file alone, so its own account can still take the upload back.
    EXPECT_TRUE(base::FileExists(recorded.recordPath));
    m_engine.ClearObserver(&next);
}

TEST_F(DiskUploadEngine, APausedUploadCheckedJustAsItsAccountIsLeftKeepsItsRecordAndIsNotQueued) {
    // The account is left while the engine's thread hands the checked task on, each round at another moment of it.
    std::counting_semaphore<> checked(0);
    m_engine.SetPreparer([&](UploadTask& task, const std::stop_token&) {
        checked.release();
        // The recorded task brings its digest along, so this check passes and leaves the digest as
        // it was.
        return !task.md5.empty();
    });
    // Forty rounds move the switch from 0.25 to 10 ms after the check begins, to meet the
    // hand-over at different points. The wait spins, because a sleep can overshoot by more than
    // one such step.
    for (int round = 1; round <= 40; ++round) {
        FakeList list;
        SwitchAccount(list);
        UploadRecordStore own(UploadRecordStore::FolderOf(m_user->Path()));
        // Each round has its own id, so no record or task of an earlier round can stand in for
        // this one.
        UploadTask recorded = Recorded(700 + round, m_files.Path());
        recorded.localPath = LocalFile("r.apk");
        recorded.recordPath = own.PathFor(recorded.taskId);
        ASSERT_TRUE(own.Write(recorded));
        ASSERT_EQ(m_engine.AddRequestUploadFileData(std::make_unique<UploadTask>(recorded)), 0);
        ASSERT_TRUE(checked.try_acquire_for(test::kPatience));
        // A quarter of a millisecond later each round.
        for (const auto from = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - from < round * std::chrono::microseconds(250);)
            ;
        m_engine.ClearAll();
        ASSERT_TRUE(test::WaitFor([&] { return m_engine.QueuedTaskIds().empty(); })) << "round " << round;
        EXPECT_TRUE(base::FileExists(recorded.recordPath)) << "round " << round;
    }
}

TEST_F(DiskUploadEngine, TheSameAccountBackByAnotherWayOfLoggingInKeepsItsRecordsInThatLoginsFolder) {
    m_engine.ClearAll();
    // The same id, but the folder is named after another way of logging in.
    m_former = std::exchange(m_user, std::make_unique<test::TempFolder>());
    // The user id stays at 5, unlike in SwitchAccount. An engine that compared ids alone would
    // take this for the same login and go on writing to the former folder.
    FakeList again;
    m_engine.SetObserver(&again);
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("w.apk"), 7, true), 0);
    ASSERT_TRUE(test::WaitFor([&] { return m_engine.QueuedTaskIds().size() == 1; }));
    const int id = again.added.Lock()->at(0);
    ASSERT_TRUE(test::WaitFor([&] { return base::FileExists(m_engine.GetRecordFilePath(id)); }));
    // Where the page reads them back at this login's next start.
    EXPECT_EQ(UploadRecordStore(UploadRecordStore::FolderOf(m_user->Path())).List().size(), 1u);
    EXPECT_TRUE(UploadRecordStore(UploadRecordStore::FolderOf(m_former->Path())).List().empty());
    m_engine.ClearObserver(&again);
}

TEST_F(DiskUploadEngine, UploadsStillWaitingForTheirCheckWhenTheClientEndsComeBackAtTheNextStartAsTheyWereLeft) {
    // The check honours the stop, as that of a large file does between two reads.
    std::promise<void> checking;
    // The first check holds the engine's thread until the stop, so the two uploads after it are
    // never checked by this engine.
    m_engine.SetPreparer([&](UploadTask&, const std::stop_token& stop) {
        checking.set_value();
        (void)test::WaitFor([&] { return stop.stop_requested(); });
        return false;
    });
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("big.bin"), 7, true), 0);
    ASSERT_EQ(checking.get_future().wait_for(test::kPatience), std::future_status::ready);
    // The sizes 8 and 9 are mere labels, as each file holds seven bytes; they tell the records
    // apart at the end.
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("next.bin"), 8, true), 0);
    ASSERT_EQ(m_engine.UploadLocalFile(LocalFile("paused.bin"), 9, true), 0);
    const std::vector<int> ids = m_list.added.Snapshot();
    ASSERT_EQ(ids.size(), 3u);
    // Paused before its check: the wish has to reach the record even though the upload was never
    // queued.
    m_engine.StopTask(ids[2]);

    // The client ends: neither stop waits for the check.
    const auto ending = std::chrono::steady_clock::now();
    m_engine.ClearAll();
    m_engine.JoinAll();
    // The check ends early just because it sees the stop, so a stop that never reached it would
    // show here as a long wait.
    EXPECT_LT(std::chrono::steady_clock::now() - ending, std::chrono::seconds(5));
    UploadRecordStore own(UploadRecordStore::FolderOf(m_user->Path()));
    ASSERT_EQ(own.List().size(), 3u);

    // The next start takes them back from their records and checks them.
    UploadFileManager next;
    // A second engine over the same account plays the restarted client; what it knows of the
    // uploads comes from the records.
    next.SetAccountSource(
        [this] { return UploadFileManager::Account{.userId = m_userId, .userFolder = m_user->Path()}; });
    next.SetPreparer([](UploadTask& task, const std::stop_token&) {
        task.md5 = "content of " + task.fileName;
        return true;
    });
    // With every place taken, so that nothing starts.
    class FullList : public FakeList {
        bool IsUploadLimitReached(int) override { return true; }
    } list;
    next.SetObserver(&list);
    for (const std::string& record : own.List()) {
        UploadTask task;
        ASSERT_EQ(next.ReadRecordFile(task, record), 0) << record;
        // No digest was saved, so the new engine can't skip the check.
        EXPECT_TRUE(task.md5.empty());
        ASSERT_EQ(next.AddRequestUploadFileData(std::make_unique<UploadTask>(std::move(task))), 0);
    }
    const std::vector<int> back = list.added.Snapshot();
    // Compared as sets, because the folder need not list the records in the order of their ids.
    // The ids themselves survive the restart.
    EXPECT_EQ(std::set<int>(back.begin(), back.end()), std::set<int>(ids.begin(), ids.end()));
    ASSERT_TRUE(test::WaitFor([&] {
        return std::ranges::all_of(ids, [&](int id) {
            // Read through the store and not the engine, so this sees what is really on disk.
            const auto saved = own.Read(own.PathFor(id));
            return saved && !saved->md5.empty();
        });
    }));
    for (const int id : ids) {
        const auto saved = own.Read(own.PathFor(id));
        EXPECT_EQ(saved->md5, "content of " + saved->fileName);
        EXPECT_EQ(saved->fileSize, id == ids[0] ? 7 : id == ids[1] ? 8 : 9);
        // The paused upload stays stopped after its check, while the other two wait for a free
        // place.
        EXPECT_EQ(saved->fileStatus, id == ids[2] ? TaskState::Stopped : TaskState::Waiting) << saved->fileName;
    }
    // The list was declared after this engine and dies before it, so the tasks and threads have to
    // end here.
    next.ClearAll();
    next.JoinAll();
}
