// Uploads to the cloud disk, and the installs on phones that follow them, through the simulator's upload servers, where
// the test can hold a request open.
#include "transfer/disk/UploadFileManager.h"
#include "transfer/engine/UploadCacheFileManager.h"
#include "transfer/install/FileInstallThreadManager.h"

#include "base/Files.h"
#include "service/ConfigThread.h"
#include "service/ServiceDataManage.h"
#include "service/api/CloudDisk.h"
#include "service/api/Login.h"
#include "support/Simulator.h"
#include "support/TempFolder.h"
#include "support/Wait.h"
#include "telemetry/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

class UploadList : public FileHandleObserver {
public:
    bool IsUploadLimitReached(int) override { return false; }
    HWND GetNotifyWindow() override { return nullptr; }
    void AddFileData(int taskId, const std::string&, int64_t, bool) override { added.Lock()->push_back(taskId); }

    base::Guarded<std::vector<int>> added;
};

class DiskUploadService : public testing::Test {
protected:
    DiskUploadService() {
        const auto auth = api::RequestAuthCode("demo").Run();
        const auto login =
            api::RequestPasswordLogin(
                "demo", api::SignPasswordDigest(api::MakePasswordDigest(auth->userId, "demo1234"), auth->signKey))
                .Run();
        EXPECT_TRUE(login.Ok()) << login.message;
        api::StoreLogin(login.value, "demo");
        m_sim.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true}})");
        m_engine.SetAccountSource(
            [this] { return UploadFileManager::Account{.userId = 1, .userFolder = m_user.Path()}; });
        m_engine.SetObserver(&m_list);
    }

    ~DiskUploadService() override {
        m_engine.ClearAll();
        m_engine.JoinAll();
        ConfigThread::instance().Join();
        CServiceDataManage::instance().StopAll();
        util::Report::instance().Stop();
    }

    test::Simulator m_sim;
    test::TempFolder m_user;
    test::TempFolder m_files;
    UploadList m_list;
    UploadFileManager m_engine;
};

constexpr const char* kUploadServer = "/tsr/resource/post/getPanUploadServer";

// Starts the upload of a new file of the test's, whose content its name makes its own, and returns its task id.
int Upload(UploadFileManager& engine, UploadList& list, const std::string& path) {
    std::ofstream(base::FsPath(path), std::ios::binary) << path << std::string(70000 - path.size(), 'u');
    if (engine.UploadLocalFile(path, 70000, true) != 0)
        return 0;
    return list.added.Lock()->back();
}

bool Queued(const UploadFileManager& engine, int id) {
    return std::ranges::count(engine.QueuedTaskIds(), id) == 1;
}

TaskState RecordedState(UploadFileManager& engine, int id) {
    UploadTask record;
    return engine.ReadRecordFile(record, engine.GetRecordFilePath(id)) == 0 ? record.fileStatus : TaskState::Waiting;
}

} // namespace

TEST_F(DiskUploadService, AResumeWhileAPausedPartIsStillEndingRunsTheUploadAgain) {
    const std::string path = m_files.File("held.bin");
    std::ofstream(base::FsPath(path), std::ios::binary) << std::string(70000, 'h');
    // The reply to the first part comes late, so that the part is still ending when the user resumes.
    for (const char* server : {"/upload1", "/upload2"})
        m_sim.Override(std::string(server) + "/pan/resumeUpload", R"({"times": 1, "delayMs": 8000})");

    ASSERT_EQ(m_engine.UploadLocalFile(path, 70000, true), 0);
    const int id = m_list.added.Lock()->at(0);
    const auto part = [&] {
        const std::vector<Json::Value> one = m_sim.Requests("/upload1/pan/resumeUpload");
        return one.empty() ? m_sim.Requests("/upload2/pan/resumeUpload") : one;
    };
    ASSERT_TRUE(test::WaitFor([&] { return !part().empty(); }));
    ASSERT_TRUE(m_sim.Requests("/pan/speedUpload").size() == 1);

    m_engine.StopTask(id);
    m_engine.StartTask(id, true);
    // The upload is asked for again, and goes on from the parts that the server holds.
    EXPECT_FALSE(m_sim.WaitForRequest("/pan/speedUpload", 2).isNull());
    EXPECT_TRUE(test::WaitFor([&] { return m_engine.QueuedTaskIds().empty() && m_engine.HasTask(id); }));
}

TEST_F(DiskUploadService, AnUploadServerLeftUnnamedIsAskedForOnceAndTheUploadWaitsForARetry) {
    m_sim.Override(kUploadServer, R"({"times": -1, "body": {"code": 0, "msg": "",
                                      "response": {"uploadServer": "", "idcId": 1}}})");
    const int id = Upload(m_engine, m_list, m_files.File("unnamed.bin"));
    ASSERT_GT(id, 0);
    // Handed back and no longer running, so that no worker takes it again at once.
    ASSERT_TRUE(
        test::WaitFor([&] { return Queued(m_engine, id) && !UploadCacheFileManager::instance().IsRunning(id); }));
    EXPECT_EQ(m_sim.Requests("/getPanUploadServer").size(), 1u);

    m_sim.Override(kUploadServer, R"({"times": 0})");
    m_engine.StartTask(id, true);
    EXPECT_FALSE(m_sim.WaitForRequest("/pan/speedUpload").isNull());
}

TEST_F(DiskUploadService, AStopOfTheWorkersBeforeThePartsIsNoFailureAndAPauseThenIsKept) {
    // The workers stop (as for an account switch) while the upload server is asked: the upload goes on when they run
    // again.
    m_sim.Override(kUploadServer, R"({"delayMs": 8000})");
    const int stopped = Upload(m_engine, m_list, m_files.File("stopped.bin"));
    ASSERT_GT(stopped, 0);
    ASSERT_FALSE(m_sim.WaitForRequest("/getPanUploadServer").isNull());
    m_engine.RunAllThreads(false);
    ASSERT_TRUE(test::WaitFor([&] { return Queued(m_engine, stopped); }));
    EXPECT_EQ(RecordedState(m_engine, stopped), TaskState::Running);
    m_engine.RunAllThreads(true);
    EXPECT_FALSE(m_sim.WaitForRequest("/pan/speedUpload").isNull());

    // The user pauses an upload while its upload server is asked: it comes back paused, and its record says so.
    const size_t asked = m_sim.Requests("/getPanUploadServer").size();
    m_sim.Override(kUploadServer, R"({"delayMs": 1000})");
    const int paused = Upload(m_engine, m_list, m_files.File("paused.bin"));
    ASSERT_GT(paused, 0);
    ASSERT_FALSE(m_sim.WaitForRequest("/getPanUploadServer", asked + 1).isNull());
    m_engine.StopTask(paused);
    ASSERT_TRUE(test::WaitFor([&] { return Queued(m_engine, paused); }));
    EXPECT_EQ(RecordedState(m_engine, paused), TaskState::Stopped);
}

// The file that a finished upload leaves on the disk goes on to the phones; such an install may be under way as its
// account is left.
TEST_F(DiskUploadService, AnInstallSentAsItsAccountIsLeftIsNeitherSentAgainNorPolledForTheNext) {
    m_sim.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true,
                                    "files": [{"id": 1, "fileName": "a.apk", "md5": "apkdigest", "fileStatus": 1}]}})");
    const auto server = api::RequestPanUploadServer(false, "PAD0001").Run();
    ASSERT_TRUE(server.Ok());
    const auto install = [&](int id, const std::string& batchNo) {
        auto item = std::make_unique<UploadFileInstallData>(id, true);
        item->serverUrl = server->uploadServer;
        item->AddPad("PAD0001", "云手机01");
        item->SetFileJson(R"({"bachNo": ")" + batchNo + R"(", "fileName": "a.apk", "md5": "apkdigest"})");
        return item;
    };
    FileInstallThreadManager& installs = FileInstallThreadManager::instance();
    const std::string path = server->uploadServer.substr(server->uploadServer.rfind('/')) + "/pan/padInstall";
    m_sim.Override(path, R"({"delayMs": 5000})");
    ASSERT_EQ(installs.AddUploadFileInstallData(install(1, "left")), 0);
    ASSERT_FALSE(m_sim.WaitForRequest("/pan/padInstall").isNull());
    installs.ClearAll();
    installs.Join();

    ASSERT_EQ(installs.AddUploadFileInstallData(install(2, "next")), 0);
    const Json::Value query = m_sim.WaitForRequest("/installationQuery");
    ASSERT_FALSE(query.isNull());
    EXPECT_EQ(query["batchNoList"].asString(), "next");
    const std::vector<Json::Value> sent = m_sim.Requests("/pan/padInstall");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["batchNo"].asString(), "next");
    installs.ClearAll();
    installs.Join();
}
