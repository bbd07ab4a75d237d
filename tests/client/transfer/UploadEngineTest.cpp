#include "transfer/engine/UploadEngine.h"
#include "transfer/engine/UploadCacheFileManager.h"

#include "base/CurrentUser.h"
#include "base/IniFile.h"
#include "base/Path.h"
#include "support/IdleWorker.h"
#include "support/TempFolder.h"
#include "support/Wait.h"
#include "telemetry/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <set>
#include <thread>

namespace {

// Answers from its own fields, as a window does.
class FakeWindow : public FileHandleObserver {
public:
    bool IsUploadLimitReached(int taskId) override { return full || limited.contains(taskId); }
    HWND GetNotifyWindow() override { return nullptr; }
    void UpdateFileMd5(int taskId, const std::string& md5, bool started) override {
        md5s.Lock()->push_back({taskId, md5 + (started ? "+" : "-")});
    }
    void SetTaskWaiting(int taskId, bool) override { stopped.Lock()->push_back(taskId); }

    std::set<int> limited;
    // Every place is taken; for a window that a worker asks while the test changes it.
    std::atomic<bool> full{false};
    base::Guarded<std::vector<std::pair<int, std::string>>> md5s;
    base::Guarded<std::vector<int>> stopped;
};

TaskPtr Prepared(int taskId, TaskState state) {
    UploadCacheFileManager::instance().SetRunning(taskId, true);
    return std::make_unique<UploadTask>(
        UploadTask{.fileStatus = state, .md5 = "m" + std::to_string(taskId), .retryFlag = false, .taskId = taskId});
}

// The engines report events; the report thread must end before the process does.
class StopReports : public testing::Environment {
public:
    void TearDown() override { util::Report::instance().Stop(); }
};
const auto* const kStopReports = testing::AddGlobalTestEnvironment(new StopReports);

} // namespace

TEST(UploadEngine, NewTaskIdsNeverRepeatNorSleep) {
    std::set<int> ids;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 2000; ++i)
        EXPECT_TRUE(ids.insert(FileHandleMangerObserver::NewTaskId()).second);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(ids.contains(0));
}

TEST(UploadEngine, ServesResumedTasksFirstAndHoldsBackLimitedOnes) {
    FakeWindow window;
    UploadEngine engine({});
    engine.SetObserver(&window);
    window.limited = {11};
    ASSERT_EQ(engine.AddTask(Prepared(11, TaskState::Waiting), false), 0);
    ASSERT_EQ(engine.AddTask(Prepared(12, TaskState::Waiting), false), 0);
    ASSERT_EQ(engine.AddTask(Prepared(13, TaskState::Failed), false), 0);
    ASSERT_EQ(engine.AddTask(Prepared(14, TaskState::Running), false), 0);
    EXPECT_EQ(engine.AddTask(std::make_unique<UploadTask>(UploadTask{.taskId = 15}), false), -1);

    EXPECT_EQ(engine.TakeNextTask()->taskId, 14);
    const TaskPtr next = engine.TakeNextTask();
    EXPECT_EQ(next->taskId, 12);
    EXPECT_EQ(next->fileStatus, TaskState::Running);
    EXPECT_FALSE(engine.TakeNextTask());
    window.limited.clear();
    EXPECT_EQ(engine.TakeNextTask()->taskId, 11);
    EXPECT_FALSE(engine.TakeNextTask());

    // A worker's last look: a task keeps it running, none stops it, so that the next task's start runs it again.
    test::IdleWorker worker;
    worker.Start();
    ASSERT_EQ(engine.AddTask(Prepared(16, TaskState::Waiting), false), 0);
    EXPECT_EQ(engine.TakeNextTaskOrStop(worker)->taskId, 16);
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_FALSE(engine.TakeNextTaskOrStop(worker));
    EXPECT_FALSE(worker.IsRunning());
}

TEST(UploadEngine, ATaskThatWaitsForAPlaceHasAWorkerLookingForItUntilItIsTaken) {
    FakeWindow window;
    UploadEngine engine({});
    engine.SetObserver(&window);
    window.limited = {41};
    ASSERT_EQ(engine.AddTask(Prepared(41, TaskState::Waiting), false), 0);
    TaskPtr paused = Prepared(42, TaskState::Stopped);
    UploadCacheFileManager::instance().SetRunning(42, false);
    ASSERT_EQ(engine.AddTask(std::move(paused), false), 0);
    // The places free without a call to the engine, as when installs end: the worker's last look does not end it.
    test::IdleWorker worker;
    worker.Start();
    EXPECT_FALSE(engine.TakeNextTaskOrStop(worker));
    EXPECT_TRUE(worker.IsRunning());
    window.limited.clear();
    EXPECT_EQ(engine.TakeNextTaskOrStop(worker)->taskId, 41);
    // A paused task is nothing to look for.
    EXPECT_FALSE(engine.TakeNextTaskOrStop(worker));
    EXPECT_FALSE(worker.IsRunning());
    engine.DeleteTask(42);

    // A new task that waits while no worker runs has one started for it.
    engine.SetPreparer([](UploadTask& task, const std::stop_token&) {
        task.md5 = "waits";
        return true;
    });
    const test::TempFolder folder;
    const std::string path = folder.Path() + "w.txt";
    std::ofstream(path) << "content";
    window.full = true;
    const int id = FileHandleMangerObserver::NewTaskId();
    ASSERT_EQ(engine.UploadLocalFileByFileId(path, 7, id, false, "PAD1"), id);
    const auto told = [&] { return std::ranges::count(window.md5s.Snapshot(), std::pair(id, std::string("waits-"))); };
    ASSERT_TRUE(test::WaitFor([&] { return told() == 1; }));
    EXPECT_TRUE(test::WaitFor([&] { return engine.WorkerCount() == 1; }));
    engine.ClearAll();
    engine.JoinAll();
}

TEST(UploadEngine, StopsResumesAndDeletesQueuedTasks) {
    FakeWindow window;
    UploadEngine engine({});
    engine.SetObserver(&window);
    ASSERT_EQ(engine.AddTask(Prepared(21, TaskState::Waiting), false), 0);
    ASSERT_EQ(engine.AddTask(Prepared(22, TaskState::Waiting), false), 0);

    engine.StopTask(21);
    engine.DeleteTask(22);
    EXPECT_FALSE(UploadCacheFileManager::instance().HasFile(22));
    EXPECT_FALSE(engine.TakeNextTask());

    engine.ResumeTask(21);
    EXPECT_EQ(engine.TakeNextTask()->taskId, 21);
    // Given back by a worker after the user deleted it, a task is dropped.
    engine.DeleteTask(21);
    EXPECT_EQ(engine.AddTask(Prepared(21, TaskState::Stopped), false), 0);
    UploadCacheFileManager::instance().RemoveFile(21);
    EXPECT_FALSE(engine.TakeNextTask());
}

TEST(UploadEngine, PreparesAddedFilesAndHonoursAStopDuringPreparation) {
    const test::TempFolder folder;
    const std::string path = folder.Path() + "a.txt";
    std::ofstream(path) << "content";
    FakeWindow window;
    UploadEngine engine({});
    engine.SetObserver(&window);
    std::atomic<bool> release = false;
    engine.SetPreparer([&](UploadTask& task, const std::stop_token&) {
        while (!release)
            std::this_thread::yield();
        task.md5 = "prepared";
        return true;
    });
    const int id = FileHandleMangerObserver::NewTaskId();
    ASSERT_EQ(engine.UploadLocalFileByFileId(path, 7, id, false, "PAD1"), id);
    EXPECT_EQ(engine.UploadLocalFileByFileId(path, 0, id + 1, false, "PAD1"), -1);
    engine.StopTask(id);
    release = true;
    ASSERT_TRUE(test::WaitFor([&] { return !window.stopped.Lock()->empty(); }));
    EXPECT_EQ(window.stopped.Snapshot(), std::vector{id});
    EXPECT_FALSE(engine.TakeNextTask());
    EXPECT_EQ(engine.WorkerCount(), 0u);
}

TEST(UploadEngine, AFileWhoseCheckFailedIsCheckedAgainWhenTheUserRetriesIt) {
    const test::TempFolder folder;
    const std::string path = folder.Path() + "locked.apk";
    std::ofstream(path) << "content";
    FakeWindow window;
    UploadEngine engine({});
    // The first check fails, as when the file is held open by another program; the next one reads it.
    std::atomic<int> checks = 0;
    engine.SetPreparer([&](UploadTask& task, const std::stop_token&) {
        if (checks++ == 0)
            return false;
        task.md5 = "readable";
        return true;
    });
    engine.SetObserver(&window);
    const int id = FileHandleMangerObserver::NewTaskId();
    // Every place is taken, so that no worker starts.
    window.limited.insert(id);
    ASSERT_EQ(engine.UploadLocalFileByFileId(path, 7, id, false, "PAD1"), id);
    ASSERT_TRUE(test::WaitFor([&] { return checks == 1 && engine.QueuedTaskIds() == std::vector{id}; }));

    engine.StartTask(id, true);
    ASSERT_TRUE(test::WaitFor([&] { return !window.md5s.Lock()->empty(); }));
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(window.md5s.Snapshot(), (std::vector<std::pair<int, std::string>>{{id, "readable-"}}));
    engine.ClearAll();
    engine.JoinAll();
}

TEST(UploadEngine, DetachingWaitsForACallToTheWindowThatIsUnderWay) {
    // A window whose answer is held until the test lets it go.
    class HeldWindow : public FakeWindow {
    public:
        void UpdateFileMd5(int taskId, const std::string& md5, bool started) override {
            inCall = true;
            release.get_future().wait();
            FakeWindow::UpdateFileMd5(taskId, md5, started);
        }
        std::atomic<bool> inCall{false};
        std::promise<void> release;
    };
    HeldWindow window;
    UploadEngine engine({});
    engine.SetObserver(&window);
    std::jthread adding([&] { engine.AddTask(Prepared(31, TaskState::Waiting), false); });
    ASSERT_TRUE(test::WaitFor([&] { return window.inCall.load(); }));

    std::atomic<bool> detached{false};
    std::jthread detaching([&] {
        engine.DetachObserver(&window);
        detached = true;
    });
    EXPECT_FALSE(test::WaitFor([&] { return detached.load(); }, std::chrono::milliseconds(300)));
    window.release.set_value();
    ASSERT_TRUE(test::WaitFor([&] { return detached.load(); }));
    EXPECT_EQ(window.md5s.Lock()->size(), 1u);

    adding.join();
    ASSERT_EQ(engine.AddTask(Prepared(32, TaskState::Waiting), false), 0);
    EXPECT_EQ(window.md5s.Lock()->size(), 1u);
}

TEST(UploadEngine, LeavingTheAccountClearsOnlyThisEnginesTasksOfTheSharedCache) {
    const test::TempFolder folder;
    const std::string path = folder.Path() + "p.txt";
    std::ofstream(path) << "content";
    FakeWindow window;
    UploadEngine devices({});
    devices.SetPreparer([](UploadTask&, const std::stop_token&) { return false; });
    devices.SetObserver(&window);
    UploadCacheFileManager& cache = UploadCacheFileManager::instance();
    const int device = FileHandleMangerObserver::NewTaskId();
    ASSERT_EQ(devices.UploadLocalFileByFileId(path, 7, device, false, "PAD1"), device);
    EXPECT_EQ(cache.GetUploadId(device, true), 0);
    // An upload of the cloud disk's engine, under way.
    const int disk = FileHandleMangerObserver::NewTaskId();
    cache.SetRunning(disk, true);
    cache.SaveUploadId(disk, false, 77);

    devices.ClearAll();
    devices.JoinAll();
    EXPECT_FALSE(cache.HasFile(device));
    EXPECT_TRUE(cache.IsRunning(disk));
    EXPECT_EQ(cache.GetUploadId(disk, false), 77);
    cache.RemoveFile(disk);
}

// Nothing reads the ids back. Those of uploads that ended without being deleted go when their engine lets go of its
// tasks, and the rest at the next login, so that the file does not grow with every such upload.
TEST(UploadCacheFile, AnEnginesIdsGoWithItsTasksAndAllOfThemAtALogin) {
    base::SetCurrentUser({79, "upload-ids"});
    const base::IniFile file(util::Path::GetUserFolderPath() + "cacheFile.ini");
    ASSERT_TRUE(file.ReplaceWithSection("Files", {}));
    // Left by uploads of an earlier login, which this process never knew.
    ASSERT_TRUE(file.SetText("Files", "901", UploadCacheFileManager::Scramble(R"({"isPad":true, "uploadId":5})")));
    ASSERT_TRUE(file.SetText("Files", "902", UploadCacheFileManager::Scramble(R"({"isPad":false, "uploadId":6})")));
    UploadCacheFileManager& cache = UploadCacheFileManager::instance();
    const int device = FileHandleMangerObserver::NewTaskId();
    cache.SetRunning(device, true);
    ASSERT_TRUE(cache.SaveUploadId(device, true, 0));
    const int disk = FileHandleMangerObserver::NewTaskId();
    cache.SetRunning(disk, true);
    ASSERT_TRUE(cache.SaveUploadId(disk, false, 77));

    const auto keys = [&] {
        std::set<std::string> found;
        for (const auto& [key, value] : file.GetSection("Files"))
            found.insert(key);
        return found;
    };
    cache.Clear(true);
    EXPECT_EQ(keys(), (std::set<std::string>{"902", std::to_string(disk)}));
    cache.DropStoredIds();
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(cache.GetUploadId(disk, false), 77);
    cache.RemoveFile(disk);
    base::SetCurrentUser({});
}

TEST(UploadEngine, ATaskIsKnownToTheCacheBeforeItsPreparationCanBegin) {
    const test::TempFolder folder;
    const std::string path = folder.Path() + "q.txt";
    std::ofstream(path) << "content";
    FakeWindow window;
    UploadEngine engine({});
    base::Guarded<std::vector<int>> unknown;
    engine.SetPreparer([&](UploadTask& task, const std::stop_token&) {
        if (!UploadCacheFileManager::instance().HasFile(task.taskId))
            unknown.Lock()->push_back(task.taskId);
        task.md5 = "q";
        return true;
    });
    engine.SetObserver(&window);
    constexpr int kTasks = 30;
    for (int i = 0; i < kTasks; ++i) {
        const int id = FileHandleMangerObserver::NewTaskId();
        window.limited.insert(id);
        ASSERT_EQ(engine.UploadLocalFileByFileId(path, 7, id, false, "PAD1"), id);
        // One at a time, so that the engine's thread waits for each new task.
        ASSERT_TRUE(test::WaitFor(
            [&] { return window.md5s.Lock()->size() == static_cast<size_t>(i + 1) || !unknown.Lock()->empty(); }));
    }
    EXPECT_TRUE(unknown.Lock()->empty());
    EXPECT_EQ(window.md5s.Lock()->size(), static_cast<size_t>(kTasks));
    engine.ClearAll();
}
