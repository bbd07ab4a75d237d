#include "base/Crypto.h"
#include "base/FileFacts.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/IniFile.h"
#include "base/Json.h"
#include "base/Text.h"
#include "driver/Sighting.h"
#include "e2e/ClientTest.h"
#include "e2e/FileDialogs.h"
#include "shell/WindowMessages.h"
#include "support/TempFolder.h"

#include <fstream>

namespace {

using driver::Target;

constexpr int64_t kGiB = int64_t{1} << 30;
const char kLocked[] = "云盘功能不可用，购买 5 台云手机可解锁云盘功能";
const char* const kSubPages[] = {"opt_all_files",   "opt_aps",           "opt_files",
                                 "opt_file_upload", "opt_file_download", "opt_file_complete"};

class CloudDisk : public test::ClientTest {
protected:
    CloudDisk() : ClientTest(2) {}
    ~CloudDisk() override {
        // What the tests leave in the user's folder would meet the next one on this desktop.
        base::RemoveFile(UserFolder() + "disk_list.txt");
        // Unfinished transfers would come back at the next login.
        for (const char* records : {"download\\", "upload\\"})
            for (const std::string& name : base::ListFiles(UserFolder() + records))
                base::RemoveFile(UserFolder() + records + name);
        base::IniFile ini(UserFolder() + "System.ini");
        for (const char* key : {"CloudProtocol", "File_Download", "File_Upload"})
            ini.SetText("System Settings", key, "");
    }

    static std::string UserFolder() { return test::Client::DataFolder() + "demo\\"; }

    void SetDisk(const std::string& json) { simulator.ChangeAccount("demo", R"({"cloudDisk": )" + json + "}"); }

    // Logs in and opens the cloud disk, whose terms are agreed.
    void OpenDisk() {
        LogInAsDemo();
        ui.Click("opt_disk");
        ui.Wait("disk_tab_layout");
    }

    // Reloads the list as the end of an upload to the disk does, which leaves no file ticked.
    void ReloadTheList() const {
        const HWND main = ui.Wait("btn_logout").window;
        const size_t asked = simulator.Requests("/panFileList").size();
        // A reload comes once the last is a moment old.
        ASSERT_TRUE(test::WaitFor([&] {
            PostMessageW(main, WM_CLOUDDISK_FILES_CHANGED, 0, 0);
            return simulator.Requests("/panFileList").size() > asked;
        }));
        ui.WaitText("select_total_label", "已选择0个文件");
    }

    // A file that the disk lists, with the content of its size that the upload servers serve.
    static Json::Value DiskFile(int id, const std::string& name, int64_t size) {
        return base::JsonObject({{"id", id},
                                 {"fileName", name},
                                 {"fileSize", static_cast<Json::Int64>(size)},
                                 {"generated", true},
                                 {"fileType", 2},
                                 {"fileStatus", 1},
                                 {"finishTime", static_cast<Json::Int64>(1'767'000'000'000)}});
    }

    // Picks the files in the system's dialog, as a user types their names.
    void PickFiles(const std::vector<std::string>& names) const {
        test::PickFiles(ui, "upload_file_btn", m_folder.Path(), names);
    }

    std::string MakeFile(const std::string& name, int64_t size) const {
        const std::string path = m_folder.Path() + name;
        std::ofstream file(base::FsPath(path), std::ios::binary);
        const std::string bytes(static_cast<size_t>(size), static_cast<char>('a' + name.size() % 26));
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    const std::string& Folder() const { return m_folder.Path(); }

    // Logs in and uploads a file of that size at one mebibyte a second, until its row shows it running.
    void StartSlowUpload(const std::string& name, int64_t size) {
        simulator.SetConfig(R"({"config_pan_pc_upload_speed_limit": "1"})");
        SetDisk(R"({"display": true, "signFlag": true})");
        MakeFile(name, size);
        OpenDisk();
        ui.WaitText("space_label", "0.00M/10.00G");
        PickFiles({name});
        ui.Click("opt_file_upload");
        ui.WaitText("status_label", "上传中...");
    }

    // Ticks the first file of all files and downloads it into folder, which the user types into the system's folder
    // picker.
    void DownloadFirstFile(const std::string& folder) const {
        ui.Click("opt_all_files");
        ui.Click(Target("list_item_select_opt"));
        test::PickFolder(ui, "download_file_btn", folder);
    }

    // Downloads the disk's one file `name` into the test's folder while its partial file is held open, as a scanner of
    // new files does, from before its first byte comes: the upload server holds its answer until then, since a download
    // let run may end and rename its file before a busy machine gets the test to look. Returns once the download has
    // failed to take its name, with the scanner still open; empty when the partial file could not be opened.
    base::UniqueHandle DownloadUnderAScanner(const std::string& name) {
        Json::Value files(Json::arrayValue);
        files.append(DiskFile(1, name, 3'000'000));
        SetDisk(R"({"display": true, "signFlag": true, "files": )" + base::WriteJson(files) + "}");
        OpenDisk();
        constexpr char kSlice[] = "/upload1/pan/downloadFileSlice";
        simulator.Override(kSlice, R"({"hold": true, "delayMs": 60000})");
        DownloadFirstFile(Folder());
        // The worker makes the partial file before it asks for the bytes.
        base::UniqueHandle scanner;
        if (!simulator.WaitForRequest("/pan/downloadFileSlice").isNull())
            scanner = base::AdoptFile(CreateFileW(base::FsPath(Folder() + name + ".tessarune").c_str(), GENERIC_READ,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                                  FILE_ATTRIBUTE_NORMAL, nullptr));
        simulator.Override(kSlice, R"({"times": 0})");
        if (scanner) {
            ui.Click("opt_file_download");
            ui.Within(std::chrono::seconds(45)).WaitText("status_label", "下载失败");
        }
        return scanner;
    }

    // The records of the unfinished downloads, as the client keeps them.
    static std::vector<Json::Value> DownloadRecords() {
        std::vector<Json::Value> records;
        for (const std::string& name : base::ListFiles(UserFolder() + "download\\"))
            if (auto json = base::ParseJson(base::ReadFileBytes(UserFolder() + "download\\" + name).value_or("")))
                records.push_back(*json);
        return records;
    }

    // Every sub-page, in the state it is in now.
    void ShootSubPages(const std::string& state) const {
        for (const char* option : kSubPages) {
            ui.Click(option);
            ui.SaveShot(std::string("disk-") + (option + 4) + "-" + state);
        }
    }

private:
    test::TempFolder m_folder;
};

} // namespace

TEST_F(CloudDisk, TheFirstVisitAsksForTheTermsAndShowsTheSpaceUsed) {
    SetDisk(R"({"display": true, "used": 1073741824})");
    LogInAsDemo();
    ui.Click("opt_disk");
    const driver::Driver terms = ui.InWindow("CloudDiskProtoclUI");
    terms.Click("agree_btn");
    terms.WaitNoWindow();
    EXPECT_THAT(simulator.Requests("/updatePanSignTime"), testing::SizeIs(1));
    EXPECT_TRUE(test::WaitFor(
        [] { return base::IniFile(UserFolder() + "System.ini").GetInt("System Settings", "CloudProtocol") == 1; }));

    ui.WaitText("space_label", "1024.00M/10.00G");
    ui.WaitText("space_percent_label", "10%");
    ui.Wait("text=云盘中还没有文件，点击上传文件把本地文件存到云盘");
    ShootSubPages("empty");

    // Agreed once, the terms are not asked for again.
    ui.Click("opt_pad");
    ui.Click("opt_disk");
    simulator.WaitForRequest("/myPan", 2);
    EXPECT_FALSE(ui.Has(Target("agree_btn")));
}

// The former account's answer may come after another account has logged in: the terms that it agreed to are its own.
TEST_F(CloudDisk, TermsThatTheFormerAccountAgreedToAreAskedOfTheNext) {
    SetDisk(R"({"display": true, "signFlag": true})");
    simulator.ChangeAccount("other", R"({"cloudDisk": {"display": true}})");
    OpenDisk();
    SwitchAccountUnderAReply("/tsr/resource/post/panEntrance", [&] { ui.Click("refresh_btn"); });
    ui.Click("opt_disk");
    ui.InWindow("CloudDiskProtoclUI").Wait("agree_btn");
}

TEST_F(CloudDisk, ALockedDiskSaysOnEverySubPageHowManyDevicesUnlockIt) {
    SetDisk(R"({"display": true, "signFlag": true, "state": 3, "padCount": 5, "generatedFiles": 3})");
    OpenDisk();
    for (const char* option : kSubPages) {
        SCOPED_TRACE(option);
        ui.Click(option);
        ui.WaitText("device_label", kLocked);
    }
    EXPECT_FALSE(ui.Has("upload_file_btn"));
    EXPECT_FALSE(ui.Has("all_opt"));
    ShootSubPages("locked");

    // One click, one visit to the purchase page.
    ui.Click("opt_all_files");
    ui.Click("buy_device_btn");
    ASSERT_TRUE(test::WaitFor([&] { return !Stats("fileuppage_buy_click").empty(); }));
    EXPECT_THAT(Stats("fileuppage_buy_click"), testing::SizeIs(1));
}

TEST_F(CloudDisk, AClosingDiskCountsDownAndThenLocks) {
    // Ten minutes, so that the count-down stands until it has been seen.
    constexpr char kClosing[] =
        R"({"display": true, "signFlag": true, "state": 2, "padCount": 5, "expireSeconds": %d})";
    SetDisk(base::Format(kClosing, 600));
    OpenDisk();
    ui.WaitUntil("expire_label", "the count-down", [](const driver::Control& label) {
        return label.text.starts_with("温馨提示：您的云盘将会在") &&
               label.text.ends_with("后被清空，请尽快将文件保存至本地");
    });
    ui.SaveShot("disk-closing");
    // The next look at the disk finds a second left.
    SetDisk(base::Format(kClosing, 1));
    const size_t asked = simulator.Requests("/myPan").size();
    ui.Click("opt_pad");
    ui.Click("opt_disk");
    simulator.WaitForRequest("/myPan", asked + 1);
    ui.Within(std::chrono::seconds(10)).WaitText("device_label", kLocked);
    ui.WaitGone("expire_label");
}

TEST_F(CloudDisk, AListThatFailsToLoadSaysSoAndLoadsAgainOnRequestAndOnReturn) {
    constexpr auto kList = "/tsr/resource/post/panFileList";
    SetDisk(R"({"display": true, "signFlag": true, "generatedFiles": 2})");
    // The three file lists ask after the login, and those that failed ask again as the page opens.
    simulator.Override(kList, R"({"status": 500, "times": -1})");
    OpenDisk();
    ui.Wait("file_net_refresh_btn");
    ui.SaveShot("disk-files-failed");
    simulator.Override(kList, R"({"times": 0})");
    const size_t asked = simulator.Requests("/panFileList").size();

    // The list waits until the page has been seen loading it.
    simulator.Override(kList, R"({"hold": true, "delayMs": 60000})");
    ui.Click("file_net_refresh_btn");
    simulator.WaitForRequest("/panFileList", asked + 1);
    ui.SaveShot("disk-files-loading");
    simulator.Override(kList, R"({"times": 0})");
    ui.Wait(Target("file_name_label").Having("text=云盘文件2.txt"));
    EXPECT_THAT(ui.FindAll("file_name_label"), testing::SizeIs(2));

    // Coming back to the page asks again for the two lists that still fail, and only once while on its way.
    simulator.Override(kList, R"({"delayMs": 1500, "times": 2})");
    ui.Click("opt_pad");
    ui.WaitSelected("opt_pad");
    ui.Click("opt_disk");
    simulator.WaitForRequest("/panFileList", asked + 3);
    ui.Click("opt_files");
    ui.Wait(Target("file_name_label").Having("text=云盘文件1.txt"));
    ui.Click("opt_aps");
    ui.Wait("text=云盘中还没有文件，点击上传文件把本地文件存到云盘");
    ui.Click("opt_all_files");
    ui.Wait(Target("file_name_label").Having("text=云盘文件2.txt"));
    EXPECT_THAT(simulator.Requests("/panFileList"), testing::SizeIs(asked + 3));
}

TEST_F(CloudDisk, SixTickedFilesAreTooManyToDownloadAtOnce) {
    SetDisk(R"({"display": true, "signFlag": true, "generatedFiles": 6})");
    OpenDisk();
    ui.Wait(Target("file_name_label").Having("text=云盘文件6.txt"));
    ui.Click("select_all_opt");
    ui.WaitText("select_total_label", "已选择6个文件");
    const driver::Sighting tip(ui.InWindow("MsgTip"), "text=最多同时下载5个文件");
    ui.Click("download_file_btn");
    tip.Wait();
    ui.SaveShot("disk-files-full");
    EXPECT_FALSE(ui.Has(Target("kind=Window").Having("text=浏览文件夹")));
    EXPECT_TRUE(test::WaitFor([&] { return !Stats("filedownlist_most_report").empty(); }));
}

TEST_F(CloudDisk, DeletingTickedFilesAsksSendsTheirIdsAndShowsTheSpaceFreed) {
    Json::Value files(Json::arrayValue);
    // A mebibyte for each unit of its id: 180 in all.
    for (const auto& [id, name] : {std::pair{12, "a.txt"}, {34, "b.txt"}, {56, "c.apk"}, {78, "kept.txt"}})
        files.append(DiskFile(id, name, id * 1048576LL));
    SetDisk(R"({"display": true, "signFlag": true, "used": 188743680, "files": )" + base::WriteJson(files) + "}");
    OpenDisk();
    ui.Wait(Target("file_name_label").Having("text=kept.txt"));
    ui.WaitText("space_label", "180.00M/10.00G");
    for (int tile = 0; tile < 3; ++tile)
        ui.Click(Target("list_item_select_opt#" + std::to_string(tile)));
    ui.WaitText("select_total_label", "已选择3个文件");
    const size_t spaceAsked = simulator.Requests("/myPan").size();

    ui.Click("delete_file_btn");
    const driver::Driver alert = ui.InWindow("CloudDiskAlertUI");
    alert.SaveShot("disk-delete-alert");
    const driver::Sighting deleted(ui.InWindow("MsgTip"), "text=文件删除成功");
    alert.Click("confirm_btn");
    deleted.Wait();
    const std::vector<Json::Value> removals = simulator.Requests("/removeUserPanFileList");
    ASSERT_THAT(removals, testing::SizeIs(1));
    EXPECT_EQ(removals[0]["ids"], "12,34,56");
    EXPECT_TRUE(test::WaitFor([&] { return simulator.Requests("/myPan").size() > spaceAsked; }));
    ui.WaitText("space_label", "78.00M/10.00G");
    ui.WaitGone(Target("file_name_label").Having("text=a.txt"));
    EXPECT_THAT(ui.FindAll("file_name_label"), testing::SizeIs(1));
}

TEST_F(CloudDisk, AChoiceOfMoreThanAHundredFilesOrMoreThanTheFreeSpaceIsRefused) {
    SetDisk(R"({"display": true, "signFlag": true, "capacity": 1000, "used": 995})");
    std::vector<std::string> many;
    for (int i = 0; i < 101; ++i)
        many.push_back("f" + std::to_string(i) + ".txt");
    for (const std::string& name : many)
        MakeFile(name, 1);
    MakeFile("ten.bin", 10);
    OpenDisk();
    ui.WaitText("space_label", "0.00M/0.00G");

    const driver::Sighting tooMany(ui.InWindow("MsgTip"), "text=上传失败，单次最多上传100个文件");
    PickFiles(many);
    tooMany.Wait();
    const driver::Sighting full(ui.InWindow("MsgTip"), "text=云盘剩余空间不足");
    PickFiles({"ten.bin"});
    full.Wait();
    ui.Click("opt_file_upload");
    ui.Wait("text=暂无上传任务");
    EXPECT_TRUE(simulator.Requests("/getPanUploadServer").empty());
}

TEST_F(CloudDisk, AnUploadShowsItsProgressAndJoinsTheFinishedList) {
    // At one mebibyte a second it takes long enough to be photographed and paused on the way, which on a loaded
    // machine may take ten seconds.
    StartSlowUpload("it's 文件.txt", 40'000'000);
    ui.WaitText("upload_count_label", "1");
    ui.SaveShot("disk-upload-running");
    ui.Click("item_click_btn");
    ui.WaitText("status_label", "暂停上传");
    ui.SaveShot("disk-upload-paused");
    // At once: a resume that comes while the paused part is still ending runs the upload again all the same.
    ui.Click("item_click_btn");
    ui.Within(std::chrono::seconds(90)).Wait("text=暂无上传任务");
    ui.Click("opt_file_complete");
    ui.Wait(Target("file_name_label").Having("text=it's 文件.txt"));
    ui.SaveShot("disk-finished-full");
    // And the file is on the disk, whose list has reloaded by itself.
    ui.Click("opt_all_files");
    ui.Wait(Target("file_name_label").Having("text=it's 文件.txt"));

    const std::optional<Json::Value> list =
        base::ParseJson(base::ReadFileBytes(UserFolder() + "disk_list.txt").value_or(""));
    ASSERT_TRUE(list && list->isArray() && list->size() == 1u);
    EXPECT_EQ((*list)[0]["name"], "it's 文件.txt");
    EXPECT_EQ((*list)[0]["type"], 1);

    // The finished list reads back after a restart.
    LogInAsDemo();
    ui.Click("opt_disk");
    ui.Click("opt_file_complete");
    ui.Wait(Target("file_name_label").Having("text=it's 文件.txt"));
}

TEST_F(CloudDisk, AFileDeletedFromTheDiskAndUploadedAgainIsOnTheDiskAgain) {
    SetDisk(R"({"display": true, "signFlag": true})");
    MakeFile("again.bin", 70000);
    OpenDisk();
    ui.WaitText("space_label", "0.00M/10.00G");
    PickFiles({"again.bin"});
    ui.Wait(Target("file_name_label").Having("text=again.bin"));
    ui.Click(Target("list_item_select_opt"));
    ui.Click("delete_file_btn");
    const driver::Sighting deleted(ui.InWindow("MsgTip"), "text=文件删除成功");
    ui.InWindow("CloudDiskAlertUI").Click("confirm_btn");
    deleted.Wait();
    ui.WaitGone(Target("file_name_label").Having("text=again.bin"));

    // The same content once more: it is sent again rather than found whole, and so is on the disk.
    PickFiles({"again.bin"});
    ui.WaitText("complete_count_label", "2");
    ReloadTheList();
    ui.Wait(Target("file_name_label").Having("text=again.bin"));
}

TEST_F(CloudDisk, AnUploadWhoseDeleteIsRefusedStaysPausedAndGoesOnWhenResumed) {
    StartSlowUpload("refused.bin", 40'000'000);
    simulator.FailNext("/tsr/resource/post/removeUserPanFileList", 1100500, "服务繁忙，请稍后再试");
    const driver::Sighting refused(ui.InWindow("MsgTip"), "text=服务繁忙，请稍后再试");
    ui.Click("item_delete_btn");
    refused.Wait();
    ui.WaitText("status_label", "暂停上传");
    ui.Click("item_click_btn");
    ui.WaitText("status_label", "上传中...");
}

TEST_F(CloudDisk, FiveUploadsRunSideBySideAndOneResumedBesideTheOtherFourRunsAtOnce) {
    // Every part is held before the server keeps it, so that the uploads run side by side until the test ends: each
    // file is a single part, which once kept would make the resumed upload's check find the file whole.
    for (const char* server : {"/upload1", "/upload2"})
        simulator.Override(std::string(server) + "/pan/resumeUpload",
                           R"({"hold": true, "beforeEffect": true, "delayMs": 60000, "times": -1})");
    SetDisk(R"({"display": true, "signFlag": true})");
    // Of lengths that give each its own content.
    const std::vector<std::string> names = {"a.bin", "bb.bin", "ccc.bin", "dddd.bin", "eeeee.bin"};
    for (const std::string& name : names)
        MakeFile(name, 70000);
    OpenDisk();
    ui.WaitText("space_label", "0.00M/10.00G");
    PickFiles(names);
    ui.Click("opt_file_upload");
    // Every part has been sent before the pause.
    ASSERT_FALSE(simulator.WaitForRequest("/pan/resumeUpload", 5).isNull());

    ui.Click("item_click_btn#4");
    ui.WaitText("status_label#4", "暂停上传");
    ui.Click("item_click_btn#4");
    ui.WaitText("status_label#4", "上传中...");
    // Its check finds the file unfinished, and its part goes again beside the four held ones.
    EXPECT_FALSE(simulator.WaitForRequest("/pan/resumeUpload", 6).isNull());
    ui.WaitText("upload_count_label", "5");
}

TEST_F(CloudDisk, AnUnfinishedUploadKeepsItsRecordThroughAnAccountSwitchAndComesBack) {
    StartSlowUpload("kept.bin", 40'000'000);
    std::string recordPath;
    ASSERT_TRUE(test::WaitFor([&] {
        const std::vector<std::string> names = base::ListFiles(UserFolder() + "upload\\");
        recordPath = names.size() == 1u ? UserFolder() + "upload\\" + names[0] : "";
        return !recordPath.empty();
    }));
    const std::optional<Json::Value> record = base::ParseJson(base::ReadFileBytes(recordPath).value_or(""));
    ASSERT_TRUE(record);

    // The other account has no cloud disk: the list stays, empty, for it.
    SwitchToFurtherAccount("other", "other1234", "另一位用户",
                           [&] { ConfirmBox("文件尚未上传完成, 现在退出账号将会中止上传"); });
    // A progress report that the upload's worker sent just before the switch reaches the list after it.
    DWORD_PTR answer = 0;
    ASSERT_NE(SendMessageTimeoutW(ui.Wait("btn_logout").window, WM_UPLOAD_BYTES, (*record)["itemId"].asInt(), 4096,
                                  SMTO_BLOCK, 10'000, &answer),
              0);
    EXPECT_TRUE(base::FileExists(recordPath));

    OpenAccountSwitch();
    ui.Click("text=ID: 88010001");
    ui.InWindow("SwitchAccountUI").Click("btn_login");
    ui.WaitText("lab_user_name", "演示用户");
    ui.Click("opt_disk");
    ui.Click("opt_file_upload");
    ui.Wait(Target("file_name_label").Having("text=kept.bin"));
}

TEST_F(CloudDisk, ADownloadShowsItsBytesAsTheyCome) {
    // At one mebibyte a second the file takes twenty seconds, time enough for a look on a busy machine.
    simulator.SetConfig(R"({"config_pan_pc_download_speed_limit": "1"})");
    Json::Value files(Json::arrayValue);
    files.append(DiskFile(1, "slow.bin", 20'000'000));
    SetDisk(R"({"display": true, "signFlag": true, "files": )" + base::WriteJson(files) + "}");
    const std::string folder = base::ProgramFolder() + "disk-downloads";
    base::EnsureFolder(folder);
    OpenDisk();
    DownloadFirstFile(folder);
    ui.Click("opt_file_download");
    ui.WaitUntil("file_size_label", "part of the file", [](const driver::Control& label) {
        const size_t slash = label.text.find('/');
        return slash != std::string::npos && !label.text.starts_with("0K/") &&
               label.text.substr(0, slash) != label.text.substr(slash + 1);
    });
    ui.WaitText("status_label", "正在下载");
    ui.SaveShot("disk-download-moving");
    // A finished download leaves the list for the finished one.
    ui.Within(std::chrono::seconds(60)).Wait("text=暂无下载任务");
}

// The list may reload while the folder is chosen, as when an upload to the disk ends; the ticked file still goes.
TEST_F(CloudDisk, ATickedFileIsDownloadedThoughTheListReloadsWhileItsFolderIsChosen) {
    Json::Value files(Json::arrayValue);
    files.append(DiskFile(1, "chosen.bin", 3000));
    SetDisk(R"({"display": true, "signFlag": true, "files": )" + base::WriteJson(files) + "}");
    const std::string folder = base::ProgramFolder() + "disk-downloads";
    base::EnsureFolder(folder);
    OpenDisk();
    ui.Click(Target("list_item_select_opt"));
    ui.WaitText("select_total_label", "已选择1个文件");
    test::PickFolder(ui, "download_file_btn", folder, [&] { ReloadTheList(); });
    EXPECT_TRUE(test::WaitFor([&] { return base::FileExists(folder + "\\chosen.bin"); }));
}

// So may it while the user is asked whether to delete.
TEST_F(CloudDisk, TickedFilesAreDeletedThoughTheListReloadsWhileTheUserIsAsked) {
    Json::Value files(Json::arrayValue);
    files.append(DiskFile(12, "gone.txt", 1000));
    files.append(DiskFile(34, "kept.txt", 1000));
    SetDisk(R"({"display": true, "signFlag": true, "files": )" + base::WriteJson(files) + "}");
    OpenDisk();
    ui.Click(Target("list_item_select_opt#0"));
    ui.WaitText("select_total_label", "已选择1个文件");
    ui.Click("delete_file_btn");
    const driver::Driver alert = ui.InWindow("CloudDiskAlertUI");
    alert.Wait("confirm_btn");
    ReloadTheList();
    alert.Click("confirm_btn");
    EXPECT_EQ(simulator.WaitForRequest("/removeUserPanFileList")["ids"], "12");
    ui.WaitGone(Target("file_name_label").Having("text=gone.txt"));
}

TEST_F(CloudDisk, LeavingTheAccountDuringADownloadAsksAndKeepingItStopsNothing) {
    Json::Value files(Json::arrayValue);
    files.append(DiskFile(1, "big.bin", 2'000'000));
    SetDisk(R"({"display": true, "signFlag": true, "files": )" + base::WriteJson(files) + "}");
    base::EnsureFolder(UserFolder());
    const std::string folder = base::ProgramFolder() + "disk-downloads";
    base::EnsureFolder(folder);
    // A file of the same name is there already: the download takes the next free name.
    ASSERT_TRUE(base::WriteFileSafe(folder + "\\big.bin", "mine"));
    base::IniFile(UserFolder() + "System.ini").SetText("System Settings", "File_Download", folder);
    // The upload server holds its answer, so that the download is still under way when the user leaves; within the
    // client's own limit for an answer.
    constexpr char kSlice[] = "/upload1/pan/downloadFileSlice";
    simulator.Override(kSlice, R"({"hold": true, "delayMs": 45000})");
    OpenDisk();
    const auto download = [&] {
        DownloadFirstFile(folder);
        ui.Click("opt_file_download");
        ui.WaitText("status_label", "正在下载");
    };
    download();
    ui.SaveShot("disk-download-running");

    ui.Click("btn_logout");
    ConfirmBox("是否需要退出当前账号？");
    const driver::Driver ask =
        ui.InWindow(ui.InWindow("MsgBox").Wait("text=文件尚未下载完成, 现在退出账号将会中止下载").window);
    ask.Click("cancel_button");
    ask.WaitNoWindow();
    simulator.Override(kSlice, R"({"times": 0})");
    // Kept, the download goes on to its end.
    ui.Within(std::chrono::seconds(45)).WaitText("complete_count_label", "1");
    EXPECT_EQ(*base::ReadFileBytes(folder + "\\big.bin"), "mine");
    EXPECT_EQ(CommonUtil::GetFileSize(folder + "\\big（1）.bin"), 2'000'000);
    EXPECT_FALSE(base::FileExists(folder + "\\big（1）.bin.tessarune"));
    const std::optional<Json::Value> list =
        base::ParseJson(base::ReadFileBytes(UserFolder() + "disk_list.txt").value_or(""));
    ASSERT_TRUE(list && list->size() == 1u);
    EXPECT_EQ((*list)[0]["name"], "big.bin");
    EXPECT_EQ((*list)[0]["type"], 2);

    simulator.Override(kSlice, R"({"delayMs": 60000})");
    download();
    ui.Click("btn_logout");
    ConfirmBox("是否需要退出当前账号？");
    ConfirmBox("文件尚未下载完成, 现在退出账号将会中止下载");
    ui.Wait("tab_login_type");
    EXPECT_FALSE(base::FileExists(folder + "\\big（2）.bin"));
    for (const std::string& name : base::ListFiles(folder))
        base::RemoveFile(folder + "\\" + name);
}

TEST_F(CloudDisk, AfterASwitchThePageShowsTheOtherAccountsFiles) {
    Json::Value mine(Json::arrayValue);
    mine.append(DiskFile(1, "demo.txt", 100));
    SetDisk(R"({"display": true, "signFlag": true, "files": )" + base::WriteJson(mine) + "}");
    Json::Value theirs(Json::arrayValue);
    theirs.append(DiskFile(2, "other.txt", 200));
    simulator.ChangeAccount("other", R"({"cloudDisk": {"display": true, "signFlag": true, "files": )" +
                                         base::WriteJson(theirs) + "}}");
    OpenDisk();
    ui.Wait(Target("file_name_label").Having("text=demo.txt"));

    SwitchToFurtherAccount("other", "other1234", "另一位用户");
    ui.Click("opt_disk");
    ui.Wait(Target("file_name_label").Having("text=other.txt"));
    EXPECT_FALSE(ui.Has(Target("file_name_label").Having("text=demo.txt")));
}

TEST_F(CloudDisk, ADownloadThatKeepsBringingWrongBytesFailsOnItsRow) {
    Json::Value files(Json::arrayValue);
    files.append(DiskFile(1, "spoilt.bin", 300'000));
    SetDisk(R"({"display": true, "signFlag": true, "files": )" + base::WriteJson(files) + "}");
    simulator.SetKnobs(R"({"downloadWrongBytes": true})");
    OpenDisk();
    DownloadFirstFile(Folder());
    ui.Click("opt_file_download");
    ui.Within(std::chrono::seconds(45)).WaitText("status_label", "下载失败");
    ui.SaveShot("disk-download-failed");
    // Three attempts, each from its first byte; nothing wrong is left under the file's name.
    EXPECT_THAT(simulator.Requests("/pan/downloadFileSlice"), testing::SizeIs(3));
    EXPECT_FALSE(base::FileExists(Folder() + "spoilt.bin"));
    EXPECT_FALSE(ui.Has(Target("complete_count_label").Having("text=1")));
    simulator.SetKnobs(R"({"downloadWrongBytes": false})");
}

TEST_F(CloudDisk, AFinishedDownloadThatCouldNotTakeItsNameTakesItOnRetry) {
    const std::string partial = Folder() + "scanned.bin.tessarune";
    base::UniqueHandle scanner = DownloadUnderAScanner("scanned.bin");
    ASSERT_TRUE(scanner);
    EXPECT_FALSE(base::FileExists(Folder() + "scanned.bin"));

    scanner.reset();
    ui.Click("item_click_btn");
    ui.Wait("text=暂无下载任务");
    EXPECT_TRUE(base::FileExists(Folder() + "scanned.bin"));
    EXPECT_FALSE(base::FileExists(partial));
    // Its bytes came once.
    EXPECT_THAT(simulator.Requests("/pan/downloadFileSlice"), testing::SizeIs(1));
}

TEST_F(CloudDisk, DeletingTheCloudFileOfADownloadThatCouldNotTakeItsNameKeepsItsBytes) {
    const std::string partial = Folder() + "only.bin.tessarune";
    base::UniqueHandle scanner = DownloadUnderAScanner("only.bin");
    ASSERT_TRUE(scanner);
    scanner.reset();

    // The cloud file goes while its download waits for its name: the local file is its only copy.
    ui.Click("opt_all_files");
    ui.Click(Target("list_item_select_opt"));
    ui.Click("delete_file_btn");
    ui.InWindow("CloudDiskAlertUI").Click("confirm_btn");
    const driver::Sighting deleted(ui.InWindow("MsgTip"), "text=文件删除成功");
    ui.InWindow(ui.InWindow("CloudDiskAlertUI").Wait("confirm_delete_btn").window).Click("confirm_delete_btn");
    deleted.Wait();
    ui.Click("opt_file_download");
    ui.Wait("text=暂无下载任务");
    EXPECT_TRUE(base::FileExists(Folder() + "only.bin"));
    EXPECT_FALSE(base::FileExists(partial));
    ui.Click("opt_file_complete");
    ui.Wait(Target("file_name_label").Having("text=only.bin"));
}

TEST_F(CloudDisk, AFileLargerThanTheLocalRoomIsListedWithoutRoom) {
    Json::Value files(Json::arrayValue);
    // A pebibyte fits on no test machine; the server never makes its content.
    Json::Value huge = DiskFile(1, "huge.bin", int64_t{1} << 50);
    huge.removeMember("generated");
    huge["md5"] = std::string(32, 'e');
    huge["sha"] = std::string(40, 'e');
    files.append(huge);
    SetDisk(R"({"display": true, "signFlag": true, "capacity": 2251799813685248, "files": )" + base::WriteJson(files) +
            "}");
    OpenDisk();
    const driver::Sighting tip(ui.InWindow("MsgTip"), "text=本地空间不足");
    DownloadFirstFile(Folder());
    tip.Wait();
    ui.Click("opt_file_download");
    ui.WaitText("status_label", "本地空间不足");
    ui.SaveShot("disk-download-no-room");
    EXPECT_TRUE(simulator.Requests("/pan/downloadFileSlice").empty());
    ASSERT_TRUE(test::WaitFor([] { return DownloadRecords().size() == 1u; }));
    EXPECT_EQ(DownloadRecords()[0]["status"], 6);
    EXPECT_TRUE(DownloadRecords()[0]["path"].asString().ends_with("huge.bin.tessarune"));
}

TEST_F(CloudDisk, DamagedRecordsOfTransfersGiveNoRowAndALogLine) {
    SetDisk(R"({"display": true, "signFlag": true})");
    for (const char* records : {"download\\", "upload\\"}) {
        base::EnsureFolder(UserFolder() + records);
        ASSERT_TRUE(base::WriteFileSafe(UserFolder() + records + "0123456789abcdef0123456789abcdef.txt",
                                        R"({"md5": "0cc175b9c0f1b6a831c399e269772661", "size": )"));
        ASSERT_TRUE(base::WriteFileSafe(UserFolder() + records + "fedcba9876543210fedcba9876543210.txt",
                                        R"({"md5": 7, "size": "x", "path": "C:\\windows\\win.ini"})"));
    }
    ASSERT_TRUE(base::WriteFileSafe(UserFolder() + "disk_list.txt", "[{\"id\": \"x\", \"name\": "));
    OpenDisk();
    ui.Click("opt_file_download");
    ui.Wait("text=暂无下载任务");
    ui.Click("opt_file_upload");
    ui.Wait("text=暂无上传任务");
    ui.Click("opt_file_complete");
    EXPECT_FALSE(ui.Has("file_name_label"));
    EXPECT_FALSE(ui.Has("complete_count_label"));
    EXPECT_TRUE(test::WaitFor([] {
        const std::string log = test::Client::Log();
        return log.find("damaged download record") != std::string::npos &&
               log.find("damaged upload record") != std::string::npos &&
               log.find("list of finished transfers is damaged") != std::string::npos;
    }));
}

TEST_F(CloudDisk, DeletingAFileThatIsDownloadingAsksAgainAndTakesItsRowAway) {
    Json::Value files(Json::arrayValue);
    files.append(DiskFile(7, "busy.bin", 500'000));
    SetDisk(R"({"display": true, "signFlag": true, "files": )" + base::WriteJson(files) + "}");
    simulator.Override("/upload1/pan/downloadFileSlice", R"({"delayMs": 60000})");
    OpenDisk();
    DownloadFirstFile(Folder());
    ui.WaitText("download_count_label", "1");

    ui.Click(Target("list_item_select_opt"));
    ui.Click("delete_file_btn");
    ui.InWindow("CloudDiskAlertUI").Click("confirm_btn");
    // Kept at the second question, nothing is sent and the download goes on.
    const driver::Driver second = ui.InWindow(ui.InWindow("CloudDiskAlertUI").Wait("confirm_delete_btn").window);
    second.SaveShot("disk-delete-downloading-alert");
    second.Click("cancel_delete_btn");
    second.WaitNoWindow();
    EXPECT_TRUE(simulator.Requests("/removeUserPanFileList").empty());
    ui.Click("opt_file_download");
    ui.WaitText("status_label", "正在下载");

    ui.Click("opt_all_files");
    ui.Click("delete_file_btn");
    ui.InWindow("CloudDiskAlertUI").Click("confirm_btn");
    const driver::Sighting deleted(ui.InWindow("MsgTip"), "text=文件删除成功");
    ui.InWindow(ui.InWindow("CloudDiskAlertUI").Wait("confirm_delete_btn").window).Click("confirm_delete_btn");
    deleted.Wait();
    const std::vector<Json::Value> removals = simulator.Requests("/removeUserPanFileList");
    ASSERT_THAT(removals, testing::SizeIs(1));
    EXPECT_EQ(removals[0]["ids"], "7");
    ui.Click("opt_file_download");
    ui.Wait("text=暂无下载任务");
    ui.WaitGone("download_count_label");
    // The stopped transfer lets go of its partial file, which goes with the task.
    EXPECT_TRUE(test::WaitFor([&] { return !base::FileExists(Folder() + "busy.bin.tessarune"); }));
    EXPECT_TRUE(DownloadRecords().empty());
}
