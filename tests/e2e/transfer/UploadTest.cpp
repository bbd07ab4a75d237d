#include "base/Encoding.h"
#include "base/Files.h"
#include "driver/Sighting.h"
#include "e2e/ClientTest.h"
#include "e2e/FileDialogs.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using driver::Target;

constexpr int64_t kPartSize = 10'311'680;
// Files of several megabytes go through TLS to a simulator that shares the machine.
constexpr auto kTransferPatience = std::chrono::seconds(90);

class Uploads : public test::ClientTest {
protected:
    Uploads() : ClientTest(2) {}

    // The upload window for every device of the account.
    driver::Driver OpenUploads() {
        LogInAsDemo();
        return OpenUploadWindow();
    }
    driver::Driver OpenUploadWindow() const {
        ui.Click("opt_sel_all");
        ui.Click("btn_batch_upload");
        const driver::Driver window = ui.InWindow("CUpLoadUI");
        window.Wait("btn_select_file");
        return window;
    }

    // Picks the files in the system's dialog, as a user types their names.
    void PickFiles(const driver::Driver& window, const std::vector<std::string>& names) const {
        test::PickFiles(window, "btn_select_file", m_folder.Path(), names);
    }

    // Uploads the file to every device of the account, with its copy kept on the cloud disk.
    driver::Driver UploadWithDiskCopy(const std::string& name) {
        const driver::Driver window = OpenUploads();
        window.Wait(Target("upload_disk_opt"));
        PickFiles(window, {name});
        window.Click("upload_disk_opt");
        window.WaitSelected("upload_disk_opt");
        window.Click("btn_upload");
        return window;
    }

    std::string MakeFile(const std::string& name, int64_t size) const {
        const std::string path = m_folder.Path() + name;
        std::ofstream file(base::FsPath(path), std::ios::binary);
        std::string block(1 << 20, '\0');
        for (int64_t written = 0; written < size; written += static_cast<int64_t>(block.size())) {
            for (size_t i = 0; i < block.size(); i += 4096)
                block[i] = static_cast<char>(written / 4096 + i + name.size() * 31 + name.front());
            file.write(block.data(), std::min<int64_t>(size - written, static_cast<int64_t>(block.size())));
        }
        return path;
    }

    const std::string& Folder() const { return m_folder.Path(); }

private:
    test::TempFolder m_folder;
};

} // namespace

TEST_F(Uploads, AFileReachesTwoDevicesOnTwoServersInPartsAndIsInstalledOnBoth) {
    MakeFile("big.bin", 25'000'000);
    const driver::Driver window = OpenUploads();
    PickFiles(window, {"big.bin"});
    window.Click("btn_upload");

    window.Within(kTransferPatience).WaitText("lab_status", "上传完成");
    window.WaitText("lab_cnt", "2/2");
    EXPECT_THAT(simulator.Requests("/getPanUploadServer"), testing::SizeIs(1));
    const std::vector<Json::Value> checks = simulator.Requests("/pan/speedUpload");
    ASSERT_THAT(checks, testing::SizeIs(1));
    EXPECT_EQ(checks[0]["chunkSize"], std::to_string(kPartSize));
    EXPECT_EQ(checks[0]["fileSize"], "25000000");
    // What the user confirmed is told with the MD5 that the check of the file found.
    ASSERT_TRUE(test::WaitFor([&] { return !Stats("btcuploaddialog_confirm_click").empty(); }));
    const Json::Value confirmed = Stats("btcuploaddialog_confirm_click")[0];
    EXPECT_EQ(confirmed["fileNum"], 1);
    EXPECT_EQ(confirmed["padNum"], 2);
    EXPECT_EQ(confirmed["fileNames"], "[\"big.bin_" + checks[0]["md5"].asString() + "\"]");

    const std::vector<Json::Value> parts = simulator.Requests("/pan/resumeUpload");
    ASSERT_THAT(parts, testing::SizeIs(3));
    const char* starts[] = {"0", "10311680", "20623360"};
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]["start"], starts[i]);
        EXPECT_EQ(parts[i]["finish"], i + 1 == parts.size() ? "1" : "0");
    }
    EXPECT_EQ(parts[2]["panFileData"].asInt64(), 25'000'000 - 2 * kPartSize);

    const std::vector<Json::Value> installs = simulator.Requests("/pan/padInstall");
    ASSERT_THAT(installs, testing::SizeIs(2));
    std::set<std::string> devices;
    for (const Json::Value& install : installs) {
        EXPECT_EQ(install["dupAppProcessType"], "0");
        devices.insert(install["padCodeList"].asString());
    }
    EXPECT_EQ(devices, (std::set<std::string>{"PAD0001", "PAD0002"}));
    EXPECT_FALSE(simulator.Requests("/upload1/pan/padInstall").empty());
    EXPECT_FALSE(simulator.Requests("/upload2/pan/padInstall").empty());
    EXPECT_FALSE(simulator.Requests("/installationQuery").empty());

    window.Click("opt_record");
    EXPECT_THAT(window.WaitCount(Target("lab_state").Having("text=安装成功"), 2), testing::SizeIs(2));
    window.SaveShot("history");
}

TEST_F(Uploads, AnInstallWhoseAnswerIsLostIsNotAskedForAgain) {
    MakeFile("once.bin", 1000);
    // Both servers install, and each connection breaks before the answer is through; a device's install shows only
    // once both servers have been asked, so that an install asked for again would be seen.
    for (const char* path : {"/upload1/pan/padInstall", "/upload2/pan/padInstall"})
        simulator.Override(path, R"({"cut": true})");
    const driver::Driver window = OpenUploads();
    PickFiles(window, {"once.bin"});
    window.Click("btn_upload");

    window.Within(kTransferPatience).WaitText("lab_cnt", "2/2");
    EXPECT_EQ(simulator.Requests("/pan/padInstall").size(), 2u);
    window.Click("opt_record");
    EXPECT_THAT(window.WaitCount(Target("lab_state").Having("text=安装成功"), 2), testing::SizeIs(2));
}

TEST_F(Uploads, TheBarMovesWhileEachPartIsOnItsWay) {
    // At two mebibytes a second the second part takes five seconds.
    simulator.SetConfig(R"({"config_pan_pc_upload_speed_limit": "2"})");
    MakeFile("slow.bin", 24'000'000);
    const driver::Driver window = OpenUploads();
    PickFiles(window, {"slow.bin"});
    window.Click("btn_upload");

    // The upload fills half the bar: three tenths lie beyond the first part, and short of the second.
    window.Within(kTransferPatience).WaitPixel(Target("pro_upload").At(0.3, 0.5), 0xFF616A, 48);
    EXPECT_LT(simulator.Requests("/pan/resumeUpload").size(), 2u);
    window.WaitText("lab_status", "上传中");
    window.SaveShot("upload-running");
    window.Within(kTransferPatience).WaitText("lab_status", "上传完成");
}

TEST_F(Uploads, APartThatFailsThreeTimesFailsTheUploadAndARestartSendsItAgain) {
    MakeFile("part.bin", 1000);
    simulator.Override("/upload2/pan/resumeUpload", R"({"status": 500, "times": 3})");
    const driver::Driver window = OpenUploads();
    PickFiles(window, {"part.bin"});
    window.Click("btn_upload");
    window.WaitText("lab_status", "文件上传失败");
    EXPECT_THAT(simulator.Requests("/pan/resumeUpload"), testing::SizeIs(3));

    window.Click("btn_queue_hand");
    window.WaitText("lab_status", "上传完成");
}

TEST_F(Uploads, APartWhoseConnectionBreaksWhileItIsSentGoesAgainAndTheFileArrivesOnce) {
    // At a mebibyte a second the part is still on its way when its server closes the connection.
    simulator.SetConfig(R"({"config_pan_pc_upload_speed_limit": "1"})");
    simulator.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true}})");
    constexpr int64_t kSize = 2'000'000;
    constexpr int64_t kCutAt = 400'000;
    MakeFile("cut.bin", kSize);
    simulator.Override("/upload2/pan/resumeUpload", R"({"dropAtByte": )" + std::to_string(kCutAt) + "}");
    const driver::Driver window = UploadWithDiskCopy("cut.bin");
    window.Within(kTransferPatience).WaitText("lab_status", "上传完成");
    window.WaitText("lab_cnt", "2/2");

    // The broken part is listed with as much of its data as had come, and the same part then came whole.
    const std::vector<Json::Value> parts = simulator.Requests("/pan/resumeUpload");
    ASSERT_THAT(parts, testing::SizeIs(2));
    EXPECT_GE(parts[0]["panFileData"].asInt64(), kCutAt);
    EXPECT_LT(parts[0]["panFileData"].asInt64(), kSize);
    EXPECT_EQ(parts[1]["start"], "0");
    EXPECT_EQ(parts[1]["panFileData"].asInt64(), kSize);
    std::multiset<std::string> devices;
    for (const Json::Value& install : simulator.Requests("/pan/padInstall"))
        devices.insert(install["padCodeList"].asString());
    EXPECT_EQ(devices, (std::multiset<std::string>{"PAD0001", "PAD0002"}));
    const Json::Value disk = simulator.Post("/sim/accounts/demo")["cloudDisk"]["files"];
    int onDisk = 0;
    for (const Json::Value& file : disk)
        onDisk += file["fileName"] == "cut.bin" ? 1 : 0;
    EXPECT_EQ(onDisk, 1);
}

TEST_F(Uploads, ASyncedUploadThatTheCloudDiskCannotHoldSaysSo) {
    simulator.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true, "used": 10737417740}})");
    MakeFile("full.bin", 2000);
    const driver::Driver window = UploadWithDiskCopy("full.bin");
    window.WaitText("lab_status", "云盘剩余空间不足，请取消同步后重试");
    EXPECT_TRUE(simulator.Requests("/pan/speedUpload").empty());
}

// The window was closed under the overlay of a delete whose answer a switch to another account then dropped: back in
// the account, the window shows without the overlay.
TEST_F(Uploads, ADeleteThatASwitchOfAccountCutsShortLeavesTheWindowFree) {
    simulator.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true}})");
    simulator.Override("/upload2/pan/resumeUpload", R"({"status": 500, "times": 3})");
    MakeFile("kept.bin", 1000);
    const driver::Driver window = UploadWithDiskCopy("kept.bin");
    // A failed upload keeps no switch of account waiting.
    window.WaitText("lab_status", "文件上传失败");
    constexpr auto kRemove = "/tsr/resource/post/removeUserPanFileList";
    simulator.Override(kRemove, R"({"hold": true, "delayMs": 60000, "times": -1})");
    window.Click("btn_queue_delete");
    simulator.WaitForRequest("/removeUserPanFileList");
    ui.InWindow("Animation").WaitWindow();
    window.Click("btn_close1");
    window.WaitNoWindow();

    // The switch's look at the new user waits behind the delete, and its user does not wait for it.
    FillFurtherAccount("other", "other1234").Click("btn_login");
    ui.InWindow("SwithLoginUI").WaitNoWindow();
    const driver::Driver switcher = ui.InWindow("SwitchAccountUI");
    switcher.Press("escape");
    switcher.WaitNoWindow();
    ui.WaitText("lab_user_name", "另一位用户");
    simulator.Override(kRemove, R"({"times": 0})");
    SwitchToFurtherAccount("demo", "demo1234", "演示用户");
    OpenUploadWindow();
    ui.InWindow("Animation").WaitNoWindow();
}

TEST_F(Uploads, TheCloudDiskTabPagesItsFilesAndRefusesTheSameTaskTwice) {
    simulator.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true, "generatedFiles": 250}})");
    // While the first page is on its way the tab waits under the overlay, and the other tabs stay in reach.
    constexpr auto kList = "/tsr/resource/post/panFileList";
    LogInAsDemo();
    // Each of the cloud-disk page's three lists asks once as the main window opens. Held, one of them would keep the
    // upload window's own requests waiting behind it.
    constexpr size_t kAskedByThePage = 3;
    simulator.WaitForRequest("/panFileList", kAskedByThePage);
    simulator.Override(kList, R"({"times": -1, "hold": true, "delayMs": 60000})");
    const driver::Driver window = OpenUploadWindow();
    window.Click("opt_add_cloud_file");
    simulator.WaitForRequest("/panFileList", kAskedByThePage + 1);
    const driver::Driver waiting = ui.InWindow("Animation");
    waiting.WaitWindow();
    window.SaveShot("upload-disk-loading");
    window.Click("opt_add_file");
    waiting.WaitNoWindow();
    window.Click("opt_add_cloud_file");
    waiting.WaitWindow();
    simulator.Override(kList, R"({"times": 0})");
    window.Wait(Target("file_name_label").Having("text=云盘文件1.txt"));
    waiting.WaitNoWindow();
    // A list that failed offers one button to ask again.
    simulator.Override(kList, R"({"status": 500})");
    window.Click("file_all_refresh_btn");
    window.Wait("file_net_refresh_btn");
    EXPECT_FALSE(window.Has("btn_retry"));
    window.SaveShot("upload-disk-failed");
    window.Click("file_net_refresh_btn");
    window.Wait(Target("file_name_label").Having("text=云盘文件1.txt"));
    // Each scroll to the end of the list asks for the next hundred.
    ASSERT_TRUE(test::WaitFor(
        [&] {
            window.Wheel("disk_exit_list", -30);
            return window.Has("text=已全部加载，共250个");
        },
        std::chrono::seconds(60)));
    window.Wait(Target("file_total_label").Having("text=已全部加载，共250个"));

    // A picked file joins the picked list, and unticking it there takes it back.
    window.Click(Target("file_select_opt#1"));
    window.Click(Target("file_delete_opt"));
    window.WaitGone(Target("file_delete_opt"));
    window.WaitText("file_select_cnt_label", "已选 0 个文件");
    window.Click(Target("file_select_opt#0"));
    window.Wait(Target("file_delete_opt"));
    // The phone reports nothing installed until the same file has been offered again, so that the task is still
    // under way then however slowly the test runs.
    constexpr auto kInstallReports = "/tsr/resource/post/installationQuery";
    simulator.Override(kInstallReports, R"({"times": -1, "body": {"code": 0, "msg": "", "response":
        {"successUploadStatusList": [], "failedUploadStatusList": []}}})");
    window.Click("upload_disk_btn");
    window.Wait("lab_name");
    simulator.WaitForRequest("/pan/padInstall");
    // Reports leave in batches of their own.
    EXPECT_TRUE(test::WaitFor(
        [&] { return Stats("panupdialog_up_click").size() == 1 && Stats("panupdialog_cover_report").size() == 1; }));

    window.Click("opt_add_cloud_file");
    window.Click(Target("file_select_opt#0"));
    const driver::Sighting tip(ui.InWindow("MsgTip"), "text=存在相同任务，请勿重复上传");
    window.Click("upload_disk_btn");
    tip.Wait();
    simulator.Override(kInstallReports, R"({"times": 0})");
    window.Click("opt_upload_queue");
    window.WaitText("lab_status", "上传完成");
    EXPECT_THAT(window.FindAll("lab_name"), testing::SizeIs(1));
}

TEST_F(Uploads, RowsPauseRestartAndGoAndTheWindowHidesWithoutStoppingThem) {
    simulator.SetConfig(R"({"config_pan_pc_upload_speed_limit": "1"})");
    MakeFile("slow.bin", 8'000'000);
    MakeFile("gone.bin", 3'000'000);
    const driver::Driver window = OpenUploads();
    PickFiles(window, {"gone.bin", "slow.bin"});
    window.Click("btn_upload");
    const Target slow = Target("btn_queue_hand").In(Target("kind=ListContainerElement").Having("text=slow.bin"));
    const Target gone = Target("btn_queue_delete").In(Target("kind=ListContainerElement").Having("text=gone.bin"));
    const Target status = Target("lab_status").In(Target("kind=ListContainerElement").Having("text=slow.bin"));
    window.WaitText(status, "上传中");
    window.Click(slow);
    window.WaitText(status, "暂停");
    window.Click(gone);
    window.WaitGone(Target("lab_name").Having("text=gone.bin"));
    // A row's button takes no second click soon after the first: the user clicks again until it goes on.
    ASSERT_TRUE(test::WaitFor([&] {
        window.Click(slow);
        return window.Wait(status).text.find("暂停") == std::string::npos;
    }));
    window.Click("btn_close1");
    window.WaitNoWindow();
    ASSERT_TRUE(
        test::WaitFor([&] { return simulator.Requests("/pan/padInstall").size() == 2; }, std::chrono::seconds(30)));
}

TEST_F(Uploads, TheClosingNoticeShowsAfterALoginAndNotAgainOnTheDayThatItLedToBuying) {
    simulator.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "state": 3, "padCount": 5, "popFlag": true,
                                         "popContent": "2027-01-30"}})");
    LogInAsDemo();
    const driver::Driver notice = ui.InWindow("CloudDiskExpireUI");
    EXPECT_NE(notice.Wait("content_edit").text.find("2027-01-30"), std::string::npos);
    notice.Click("buy_btn");
    notice.WaitNoWindow();
    // Reports leave in batches of their own.
    ASSERT_TRUE(test::WaitFor([&] { return !Stats("panclosedialog_buy_click").empty(); }));
    EXPECT_THAT(Stats("panclosedialog_buy_click"), testing::SizeIs(1));

    LogInAsDemo();
    ui.Wait("btn_batch_upload");
    simulator.WaitForRequest("/panEntrance", 2);
    EXPECT_TRUE(ui.FindAll(Target("buy_btn")).empty());
}

TEST_F(Uploads, AChoiceOfMoreThanAHundredFilesIsRefusedAndFilesAboveTwoGibibytesAreLeftOut) {
    // Sparse: the sizes are what counts.
    for (const auto& [name, size] :
         {std::pair{"big.bin", (int64_t{2} << 30) + 1}, std::pair{"edge.bin", int64_t{2} << 30}}) {
        std::ofstream(base::FsPath(Folder() + name), std::ios::binary).close();
        std::filesystem::resize_file(base::FsPath(Folder() + name), static_cast<uintmax_t>(size));
    }
    std::vector<std::string> many;
    for (int i = 0; i < 101; ++i)
        many.push_back(MakeFile("f" + std::to_string(i) + ".txt", 10).substr(Folder().size()));

    const driver::Driver window = OpenUploads();
    const driver::Sighting tooMany(ui.InWindow("MsgTip"), "text=上传失败，单次最多上传100个文件");
    PickFiles(window, many);
    tooMany.Wait();
    EXPECT_FALSE(window.Has("file_name_btn"));

    const driver::Sighting filtered(ui.InWindow("MsgTip"), "text=已过滤大于2GB的文件");
    PickFiles(window, {"big.bin", "edge.bin"});
    filtered.Wait();
    window.Wait(Target("file_name_btn").Having("text=edge.bin"));
    EXPECT_THAT(window.FindAll("file_name_btn"), testing::SizeIs(1));
}

TEST_F(Uploads, LeavingTheAccountAsksAndThenEndsItsUploads) {
    simulator.SetConfig(R"({"config_pan_pc_upload_speed_limit": "1"})");
    MakeFile("long.bin", 30'000'000);
    const driver::Driver window = OpenUploads();
    PickFiles(window, {"long.bin"});
    window.Click("btn_upload");
    simulator.WaitForRequest("/pan/speedUpload");

    ui.Click("btn_logout");
    ConfirmBox("是否需要退出当前账号？");
    ConfirmBox("文件尚未上传完成, 现在退出账号将会中止上传");
    ui.Wait("tab_login_type");
    const size_t parts = simulator.Requests("/pan/resumeUpload").size();

    client->SubmitLogin("demo", "demo1234");
    client->WaitLoggedIn();
    ui.Click("opt_sel_all");
    ui.Click("btn_batch_upload");
    ui.InWindow("CUpLoadUI").Click("opt_upload_queue");
    EXPECT_FALSE(ui.InWindow("CUpLoadUI").Has("lab_name"));
    // A part that was under way may still have arrived; none follows it.
    EXPECT_LE(simulator.Requests("/pan/resumeUpload").size(), parts + 1);
    EXPECT_TRUE(simulator.Requests("/pan/padInstall").empty());
}

TEST_F(Uploads, ACloudDiskInstallTakesTheOnePlaceAloneAndGoesOnWhenTheUploadBeforeItPauses) {
    // One transfer at a time; at one mebibyte a second the upload is still under way when it is paused.
    simulator.SetConfig(R"({"config_pan_max_upload_disk_num": "1", "config_pan_pc_upload_speed_limit": "1"})");
    simulator.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true, "generatedFiles": 2}})");
    MakeFile("slow.bin", 8'000'000);
    const driver::Driver window = OpenUploads();
    const auto in = [](const char* control, const char* name) {
        return Target(control).In(Target("kind=ListContainerElement").Having(std::string("text=") + name));
    };
    const auto row = [&](const char* name) { return in("lab_status", name); };
    window.Click("opt_add_cloud_file");
    window.Click(in("file_select_opt", "云盘文件1.txt"));
    window.Click("upload_disk_btn");
    window.Within(kTransferPatience).WaitText(row("云盘文件1.txt"), "上传完成");

    window.Click("opt_add_file");
    PickFiles(window, {"slow.bin"});
    window.Click("btn_upload");
    window.WaitText(row("slow.bin"), "上传中");
    window.Click("opt_add_cloud_file");
    window.Click(in("file_select_opt", "云盘文件2.txt"));
    window.Click("upload_disk_btn");
    window.WaitText(row("云盘文件2.txt"), "等待中");
    window.Click(in("btn_queue_hand", "slow.bin"));
    window.WaitText(row("slow.bin"), "暂停");
    window.Within(kTransferPatience).WaitText(row("云盘文件2.txt"), "上传完成");
}

TEST_F(Uploads, AnInstallThatOneServerRefusesEndsFailedAndEveryPhoneHasItsRecord) {
    MakeFile("refused.bin", 1000);
    // The second server turns the install down each time that it is asked; the first installs.
    simulator.Override("/upload2/pan/padInstall",
                       R"({"times": -1, "body": {"resultCode": 5, "resultInfo": "设备存储空间不足"}})");
    const driver::Driver window = OpenUploads();
    PickFiles(window, {"refused.bin"});
    window.Click("btn_upload");
    window.Within(kTransferPatience).WaitText("lab_status", "设备存储空间不足");
    window.Click("opt_record");
    window.Within(kTransferPatience).Wait(Target("lab_state").Having("text=设备存储空间不足"));
    window.Wait(Target("lab_state").Having("text=安装成功"));
    // Once every phone has answered nothing more is asked, and the task still tells of the refusal.
    simulator.WaitForQuiet("/installationQuery", std::chrono::seconds(8));
    window.Click("opt_upload_queue");
    window.WaitText("lab_status", "设备存储空间不足");
}

TEST_F(Uploads, TheProgramEndsAtOnceWhileManyLargeChosenFilesAreStillToBeChecked) {
    // Sparse: reading them all takes minutes, which is what counts.
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) {
        names.push_back("g" + std::to_string(i) + ".bin");
        std::ofstream(base::FsPath(Folder() + names.back()), std::ios::binary).close();
        std::filesystem::resize_file(base::FsPath(Folder() + names.back()), uintmax_t{2} << 30);
    }
    simulator.SetConfig(R"({"config_pan_pc_upload_speed_limit": "1"})");
    const driver::Driver window = OpenUploads();
    PickFiles(window, names);
    window.Click("btn_upload");
    window.Wait("lab_name");
    window.Click("btn_close1");
    window.WaitNoWindow();
    EXPECT_EQ(client->Close(), 0u);
}
