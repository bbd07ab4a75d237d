// Downloads of cloud-disk files from the simulator's upload servers, through the manager and its workers.
#include "transfer/disk/DownloadFiles.h"
#include "transfer/disk/DownloadManager.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/MessagePayload.h"
#include "listener/HttpListener.h"
#include "service/ConfigThread.h"
#include "service/DataManager.h"
#include "service/HttpDownloadRequest.h"
#include "service/ServiceDataManage.h"
#include "service/api/CloudDisk.h"
#include "service/api/Login.h"
#include "shell/WindowMessages.h"
#include "support/Simulator.h"
#include "support/TempFolder.h"
#include "support/Wait.h"
#include "telemetry/Report.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// What the download list's window hears: the message and the path it names.
struct Heard {
    UINT message = 0;
    std::string path;
    LPARAM value = 0;
};

class ListWindow : public DownloadListObserver {
public:
    ListWindow() {
        static const ATOM atom = [] {
            WNDCLASSW type{.lpfnWndProc = &Procedure,
                           .hInstance = GetModuleHandleW(nullptr),
                           .lpszClassName = L"DiskDownloadTest"};
            return RegisterClassW(&type);
        }();
        m_window = CreateWindowExW(0, MAKEINTATOM(atom), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~ListWindow() override { DestroyWindow(m_window); }

    bool IsDownloadLimitReached() override { return false; }
    HWND GetNotifyWindow() override { return m_window; }
    void RemoveFileRows(const std::string&) override {}
    void PauseFileRows(const std::string&) override {}

    HWND Window() const { return m_window; }
    // The first message of that kind, once it has come.
    std::optional<Heard> WaitFor(UINT message) {
        std::optional<Heard> found;
        const bool came = test::WaitFor([&] {
            for (const Heard& heard : heard)
                if (heard.message == message)
                    return found = heard, true;
            return false;
        });
        return came ? found : std::nullopt;
    }
    size_t Count(UINT message) const {
        return std::ranges::count_if(heard, [&](const Heard& one) { return one.message == message; });
    }

    std::vector<Heard> heard;
    std::vector<DownloadTaskInfo> added;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<ListWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self && message == WM_DOWNLOAD_ADDED) {
            if (auto task = base::TakeOwned<DownloadTaskInfo>(wParam)) {
                self->added.push_back(*task);
                self->heard.push_back({message, task->localPath, 0});
            }
            return 0;
        }
        if (self && (message == WM_DOWNLOAD_BYTES || message == WM_DOWNLOAD_FINISHED || message == WM_DOWNLOAD_FAILED ||
                     message == WM_DOWNLOAD_RESTARTED)) {
            if (auto path = base::TakeOwned<std::string>(wParam))
                self->heard.push_back({message, *path, lParam});
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND m_window = nullptr;
};

class DiskDownloadService : public testing::Test {
protected:
    DiskDownloadService() {
        const auto auth = api::RequestAuthCode("demo").Run();
        const std::string digest = api::MakePasswordDigest(auth->userId, "demo1234");
        const auto login = api::RequestPasswordLogin("demo", api::SignPasswordDigest(digest, auth->signKey)).Run();
        EXPECT_TRUE(login.Ok()) << login.message;
        api::StoreLogin(login.value, "demo");
        const auto server = api::RequestPanUploadServer(true, "").Run();
        EXPECT_TRUE(server.Ok());
        m_uploadServer = server->uploadServer;
        m_idcId = server->idcId;
        m_manager.SetWorkerSpeedLimit(0);
    }

    ~DiskDownloadService() override {
        m_manager.ClearAll();
        m_manager.JoinAll();
        ConfigThread::instance().Join();
        CServiceDataManage::instance().StopAll();
        util::Report::instance().Stop();
    }

    // Puts the files on demo's disk and answers them with their size, md5 and sha.
    Json::Value SetDiskFiles(const Json::Value& files) {
        Json::Value disk(Json::objectValue);
        disk["cloudDisk"]["display"] = true;
        disk["cloudDisk"]["files"] = files;
        return m_sim.Post("/sim/accounts/demo", disk)["cloudDisk"]["files"];
    }

    // One file on demo's disk, as the service lists it.
    Json::Value OnDisk(const Json::Value& file) {
        Json::Value files(Json::arrayValue);
        files.append(file);
        return SetDiskFiles(files)[0];
    }

    DownloadTaskPtr TaskFor(const Json::Value& file, const std::string& localPath, DownloadState state) {
        auto task = std::make_unique<DownloadTaskInfo>();
        task->size = file["fileSize"].asInt64();
        task->owner = m_list.Window();
        task->state = state;
        task->url = DownloadFileUrl(m_uploadServer, file["md5"].asString(), file["sha"].asString(), m_idcId);
        task->md5 = file["md5"].asString();
        task->name = file["fileName"].asString();
        task->localPath = localPath;
        return task;
    }

    void Init() { m_manager.Init(m_list.Window(), &m_list, {.userId = 1, .userFolder = m_user.Path()}); }

    // A download at half a mebibyte a second, once its first bytes have come.
    void StartSlowly(const Json::Value& file, const std::string& target) {
        m_manager.SetWorkerSpeedLimit(512 * 1024);
        Init();
        ASSERT_EQ(m_manager.AddTask(TaskFor(file, target, DownloadState::Downloading), true, true), 0);
        ASSERT_TRUE(m_list.WaitFor(WM_DOWNLOAD_BYTES));
    }

    test::Simulator m_sim;
    test::TempFolder m_user;
    test::TempFolder m_folder;
    ListWindow m_list;
    DownloadManager m_manager;
    std::string m_uploadServer;
    int m_idcId = 0;
};

Json::Value File(const std::string& name, const std::string& content) {
    Json::Value file(Json::objectValue);
    file["id"] = 12;
    file["fileName"] = name;
    file["content"] = content;
    file["fileType"] = 2;
    file["fileStatus"] = 1;
    return file;
}

// A file of `size` bytes of the simulator's series.
Json::Value Generated(const std::string& name, int64_t size) {
    Json::Value file = File(name, "");
    file.removeMember("content");
    file["generated"] = true;
    file["fileSize"] = static_cast<Json::Int64>(size);
    return file;
}

} // namespace

TEST_F(DiskDownloadService, AFileBesideOneOfItsNameArrivesWholeUnderANumberedName) {
    const std::string content(300000, 'q');
    const Json::Value file = OnDisk(File("a.txt", content + "end"));
    std::ofstream(base::FsPath(m_folder.File("a.txt")), std::ios::binary) << "mine";
    Init();

    const std::string target = DownloadTargetPath(m_folder.Path(), "a.txt");
    EXPECT_EQ(target, m_folder.File("a（1）.txt.tessarune"));
    ASSERT_EQ(m_manager.AddTask(TaskFor(file, target, DownloadState::Downloading), true, true), 0);
    const auto finished = m_list.WaitFor(WM_DOWNLOAD_FINISHED);
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->path, target);
    EXPECT_EQ(finished->value, file["fileSize"].asInt64());
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_ADDED), 1u);

    const auto moved = RenameFinishedDownload(finished->path);
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, m_folder.File("a（1）.txt"));
    EXPECT_EQ(util::algorithm::CalcFileMD5(*moved), file["md5"].asString());
    EXPECT_EQ(*base::ReadFileBytes(m_folder.File("a.txt")), "mine");
    EXPECT_EQ(m_manager.DeleteTask(finished->path), 0);
    EXPECT_FALSE(base::FileExists(target));
    EXPECT_TRUE(DownloadRecordStore(m_user.Path() + "download").List().empty());

    // The address kept in the record names no session; the transfer added the current one.
    const auto request = m_sim.WaitForRequest("/pan/downloadFileSlice");
    EXPECT_EQ(request["sessionId"].asString(), CDataManager::instance().GetUserInfo().sessionId);
    EXPECT_EQ(request["md5"].asString(), file["md5"].asString());

    // A range, and a file asked for on the other server's idc.
    base::HttpClient http;
    const std::string url = HttpDownloadRequest::WithSession(
        DownloadFileUrl(m_uploadServer, file["md5"].asString(), file["sha"].asString(), m_idcId));
    const base::HttpReply part = http.Send({.url = url, .rangeFrom = 300000});
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, "end");
    const base::HttpReply wrongIdc =
        http.Send({.url = HttpDownloadRequest::WithSession(
                       DownloadFileUrl(m_uploadServer, file["md5"].asString(), file["sha"].asString(), 3 - m_idcId))});
    EXPECT_EQ(wrongIdc.status, 400);
}

TEST_F(DiskDownloadService, WrongBytesThreeTimesFailTheTask) {
    const Json::Value file = OnDisk(File("b.bin", std::string(50000, 'b')));
    m_sim.SetKnobs(R"({"downloadWrongBytes": true})");
    Init();

    const std::string target = DownloadTargetPath(m_folder.Path(), "b.bin");
    ASSERT_EQ(m_manager.AddTask(TaskFor(file, target, DownloadState::Downloading), true, true), 0);
    const auto failed = m_list.WaitFor(WM_DOWNLOAD_FAILED);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->value, static_cast<LPARAM>(DownloadState::Failed));
    EXPECT_EQ(m_sim.Requests("/pan/downloadFileSlice").size(), 3u);
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_RESTARTED), 3u);
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_FINISHED), 0u);
    EXPECT_FALSE(base::FileExists(target));
    // Back in the queue, where it waits for the user.
    EXPECT_TRUE(m_manager.HasMd5(file["md5"].asString()));
}

TEST_F(DiskDownloadService, ALocalFileThatCannotBeWrittenIsReportedAsNoSpace) {
    const Json::Value file = OnDisk(File("c.bin", "cccc"));
    Init();
    const std::string target = m_folder.File("missing folder\\c.bin.tessarune");
    ASSERT_EQ(m_manager.AddTask(TaskFor(file, target, DownloadState::Downloading), true, true), 0);
    const auto failed = m_list.WaitFor(WM_DOWNLOAD_FAILED);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->value, static_cast<LPARAM>(DownloadState::NoLocalSpace));
}

TEST_F(DiskDownloadService, UnfinishedTasksComeBackInTheNextRunAndLogoutAbortsATransfer) {
    const Json::Value file = OnDisk(File("d.bin", std::string(4 << 20, 'd')));
    Init();
    const std::string paused = DownloadTargetPath(m_folder.Path(), "d.bin");
    ASSERT_EQ(m_manager.AddTask(TaskFor(file, paused, DownloadState::Paused), true, true), 0);
    ASSERT_TRUE(m_list.WaitFor(WM_DOWNLOAD_ADDED));
    m_manager.ClearAll();
    m_manager.JoinAll();

    {
        DownloadManager nextRun;
        ListWindow list;
        nextRun.Init(list.Window(), &list, {.userId = 1, .userFolder = m_user.Path()});
        ASSERT_TRUE(list.WaitFor(WM_DOWNLOAD_ADDED));
        ASSERT_EQ(list.added.size(), 1u);
        EXPECT_EQ(list.added[0].localPath, paused);
        EXPECT_EQ(list.added[0].state, DownloadState::Paused);
        EXPECT_TRUE(nextRun.HasMd5(file["md5"].asString()));

        // A slow transfer, then a logout: the worker ends it at once and the record stays.
        nextRun.SetWorkerSpeedLimit(256 * 1024);
        nextRun.StartFile(paused, true);
        ASSERT_TRUE(list.WaitFor(WM_DOWNLOAD_RESTARTED));
        ASSERT_TRUE(m_sim.WaitForRequest("/pan/downloadFileSlice"));
        const auto start = std::chrono::steady_clock::now();
        nextRun.ClearAll();
        nextRun.JoinAll();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(list.Count(WM_DOWNLOAD_FINISHED), 0u);
        EXPECT_FALSE(nextRun.HasMd5(file["md5"].asString()));
    }
    EXPECT_EQ(DownloadRecordStore(m_user.Path() + "download").List().size(), 1u);
}

TEST_F(DiskDownloadService, APausedDownloadWaitsAndARestartBeginsAgainAtByteZero) {
    const Json::Value file = OnDisk(Generated("e.bin", 2 << 20));
    const std::string target = DownloadTargetPath(m_folder.Path(), "e.bin");
    ASSERT_NO_FATAL_FAILURE(StartSlowly(file, target));
    m_manager.StopFile(target, false);
    ASSERT_TRUE(test::WaitFor([&] { return base::FileExists(target) && m_manager.WorkerCount() == 1; }));
    // Paused: nothing failed, nothing finished, and no worker takes it up by itself.
    ASSERT_TRUE(test::WaitFor([&] { return m_sim.Requests("/pan/downloadFileSlice").size() == 1; }));
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_FAILED), 0u);
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_FINISHED), 0u);
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_RESTARTED), 1u);

    m_manager.StartFile(target, true);
    const auto finished = m_list.WaitFor(WM_DOWNLOAD_FINISHED);
    ASSERT_TRUE(finished);
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_RESTARTED), 2u);
    // The row counts from 0 again after the restart: what it adds after the last restart is the whole file.
    int64_t sinceRestart = 0;
    for (const Heard& heard : m_list.heard) {
        if (heard.message == WM_DOWNLOAD_RESTARTED)
            sinceRestart = 0;
        else if (heard.message == WM_DOWNLOAD_BYTES)
            sinceRestart += heard.value;
    }
    EXPECT_EQ(sinceRestart, file["fileSize"].asInt64());
    EXPECT_EQ(util::algorithm::CalcFileMD5(target), file["md5"].asString());
}

// A start that comes while the worker is still winding the paused transfer down is not lost when it hands the task
// back.
TEST_F(DiskDownloadService, AStartRightAfterAPauseGoesOnDownloading) {
    const Json::Value file = OnDisk(Generated("q.bin", 2 << 20));
    const std::string target = DownloadTargetPath(m_folder.Path(), "q.bin");
    ASSERT_NO_FATAL_FAILURE(StartSlowly(file, target));
    m_manager.StopFile(target, false);
    m_manager.StartFile(target, true);
    ASSERT_TRUE(m_list.WaitFor(WM_DOWNLOAD_FINISHED));
    EXPECT_EQ(util::algorithm::CalcFileMD5(target), file["md5"].asString());
}

TEST_F(DiskDownloadService, ALocalFileThatIsAlreadyCompleteFinishesWithoutATransfer) {
    const Json::Value file = OnDisk(File("f.txt", "complete"));
    Init();
    const std::string target = DownloadTargetPath(m_folder.Path(), "f.txt");
    std::ofstream(base::FsPath(target), std::ios::binary) << "complete";
    ASSERT_EQ(m_manager.AddTask(TaskFor(file, target, DownloadState::Downloading), true, true), 0);
    ASSERT_TRUE(m_list.WaitFor(WM_DOWNLOAD_FINISHED));
    EXPECT_TRUE(m_sim.Requests("/pan/downloadFileSlice").empty());
}

TEST_F(DiskDownloadService, ASixthDownloadWaitsForAFreeWorkerInsteadOfAbortingOne) {
    Json::Value files(Json::arrayValue);
    for (int i = 1; i <= 6; ++i) {
        Json::Value file = Generated("g" + std::to_string(i) + ".bin", (3 << 20) + i);
        file["id"] = i;
        files.append(file);
    }
    files = SetDiskFiles(files);
    m_manager.SetWorkerSpeedLimit(2 << 20);
    Init();
    std::string last;
    for (const Json::Value& file : files) {
        last = DownloadTargetPath(m_folder.Path(), file["fileName"].asString());
        ASSERT_EQ(m_manager.AddTask(TaskFor(file, last, DownloadState::Downloading), true, true), 0);
    }
    ASSERT_TRUE(test::WaitFor([&] { return m_sim.Requests("/pan/downloadFileSlice").size() == 5; }));
    // As the list's start button does: at once, if a worker can be had.
    m_manager.StartFile(last, true);
    EXPECT_EQ(m_manager.WorkerCount(), DownloadManager::kMaxWorkers);
    ASSERT_TRUE(test::WaitFor([&] { return m_list.Count(WM_DOWNLOAD_FINISHED) == 6; }));
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_FAILED), 0u);
    // Each file was asked for once: no transfer was given up for another.
    EXPECT_EQ(m_sim.Requests("/pan/downloadFileSlice").size(), 6u);
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_RESTARTED), 6u);
}

TEST_F(DiskDownloadService, ADownloadDeletedWhileItRunsLeavesNoFileAndNoTask) {
    const Json::Value file = OnDisk(Generated("h.bin", 4 << 20));
    m_manager.SetWorkerSpeedLimit(512 * 1024);
    Init();
    const std::string target = DownloadTargetPath(m_folder.Path(), "h.bin");
    ASSERT_EQ(m_manager.AddTask(TaskFor(file, target, DownloadState::Downloading), true, true), 0);
    ASSERT_TRUE(m_list.WaitFor(WM_DOWNLOAD_BYTES));
    EXPECT_EQ(m_manager.DeleteTask(target), 0);
    ASSERT_TRUE(test::WaitFor([&] { return !base::FileExists(target); }));
    m_manager.RunAllThreads(false);
    m_manager.JoinAll();
    EXPECT_FALSE(m_manager.HasMd5(file["md5"].asString()));
    // Nothing of it is left in the queue that a click could wake.
    m_manager.SetWaiting(target);
    EXPECT_TRUE(m_manager.NextTask() == nullptr);
    EXPECT_TRUE(DownloadRecordStore(m_user.Path() + "download").List().empty());
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_FINISHED) + m_list.Count(WM_DOWNLOAD_FAILED), 0u);
}

TEST_F(DiskDownloadService, ADownloadStoppedOrDeletedBeforeTheServerAnswersEndsAtOnce) {
    const Json::Value file = OnDisk(Generated("slow.bin", 100'000));
    // Far longer than a test waits: only a transfer that ends at the stop lets go in time.
    const std::string served =
        m_uploadServer.substr(m_uploadServer.find('/', m_uploadServer.find("//") + 2)) + "/pan/downloadFileSlice";
    m_sim.Override(served, R"({"delayMs": 60000, "times": 2})");
    Init();
    const std::string target = DownloadTargetPath(m_folder.Path(), "slow.bin");
    ASSERT_EQ(m_manager.AddTask(TaskFor(file, target, DownloadState::Downloading), true, true), 0);
    ASSERT_TRUE(test::WaitFor([&] { return m_sim.Requests("/pan/downloadFileSlice").size() == 1; }));

    m_manager.StopFile(target, false);
    // Paused, the task is handed back at once and can be started again.
    ASSERT_TRUE(test::WaitFor([&] {
        m_manager.StartFile(target, true);
        return m_sim.Requests("/pan/downloadFileSlice").size() == 2;
    }));
    EXPECT_EQ(m_manager.DeleteTask(target), 0);
    ASSERT_TRUE(test::WaitFor([&] { return !base::FileExists(target); }));
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_FINISHED) + m_list.Count(WM_DOWNLOAD_FAILED), 0u);
}

TEST_F(DiskDownloadService, StoppedWorkersTakeTheirDownloadsUpAgainWhenTheyRun) {
    const Json::Value file = OnDisk(Generated("k.bin", 3 << 20));
    m_manager.SetWorkerSpeedLimit(1 << 20);
    Init();
    const std::string target = DownloadTargetPath(m_folder.Path(), "k.bin");
    ASSERT_EQ(m_manager.AddTask(TaskFor(file, target, DownloadState::Downloading), true, true), 0);
    ASSERT_TRUE(m_list.WaitFor(WM_DOWNLOAD_BYTES));
    m_manager.RunAllThreads(false);
    m_manager.JoinAll();
    EXPECT_EQ(m_list.Count(WM_DOWNLOAD_FINISHED), 0u);
    m_manager.RunAllThreads(true);
    ASSERT_TRUE(m_list.WaitFor(WM_DOWNLOAD_FINISHED));
    EXPECT_EQ(util::algorithm::CalcFileMD5(target), file["md5"].asString());
}

// A worker that has ended keeps no connection open for the start that may never come.
TEST_F(DiskDownloadService, AnEndedWorkerKeepsNoConnection) {
    using namespace std::chrono_literals;
    const std::string content = "the whole file";
    // Its idle connections stay open until the client closes them.
    const test::HttpListener server(
        [&](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(content, "application/octet-stream");
        },
        std::make_unique<httplib::Server>(), 10s);
    Init();
    auto task = std::make_unique<DownloadTaskInfo>();
    task->size = std::ssize(content);
    task->owner = m_list.Window();
    task->state = DownloadState::Downloading;
    task->url = server.Url() + "/file";
    task->md5 = util::algorithm::CalcStringMD5(content);
    task->name = "file.txt";
    task->localPath = DownloadTargetPath(m_folder.Path(), "file.txt");
    ASSERT_EQ(m_manager.AddTask(std::move(task), true, true), 0);
    ASSERT_TRUE(m_list.WaitFor(WM_DOWNLOAD_FINISHED));
    EXPECT_EQ(server.OpenConnections(), 1);

    m_manager.JoinAll();
    EXPECT_TRUE(test::WaitFor([&] { return server.OpenConnections() == 0; }, 5s)) << server.OpenConnections();
}
