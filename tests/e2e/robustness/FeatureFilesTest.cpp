// A start after the records of the account's features were all damaged at once: some cut off half-way, some filled
// with noise, beside good records of the same kind. The client must start, log in, offer its saved account, show
// the good records, skip or default the bad ones, and overwrite nothing that it could not read.

#include "KeptTransfers.h"
#include "base/CurrentUser.h"
#include "base/Path.h"
#include "e2e/ClientTest.h"

#include <random>

using namespace test;
using driver::Target;

namespace {

std::string UserFolder() {
    return Client::DataFolder() + "demo\\";
}

std::string Noise(size_t size) {
    std::mt19937 random(static_cast<unsigned>(size));
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

std::string CutInHalf(const std::string& text) {
    return text.substr(0, text.size() / 2);
}

class FeatureFiles : public ClientTest {
protected:
    FeatureFiles() : ClientTest(2) {}

    // Each damaged file, and what it holds, so that the end can see that nothing wrote over it.
    void Damage(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(base::EnsureFolder(path.substr(0, path.find_last_of('\\'))));
        ASSERT_TRUE(base::WriteFileSafe(path, bytes)) << path;
        m_damaged.emplace_back(path, bytes);
    }

    KeptTransfers m_transfers{UserFolder()};
    std::vector<std::pair<std::string, std::string>> m_damaged;
};

TEST_F(FeatureFiles, AStartWithEveryRecordDamagedKeepsTheGoodOnesAndOverwritesNone) {
    simulator.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true, "generatedFiles": 2}})");
    LogInAsDemo();
    ASSERT_EQ(client->Close(), 0u);
    base::SetCurrentUser({simulator.Device("PAD0001")["userId"].asInt64(), "demo"});

    m_transfers.Write();
    const std::string goodDownload = m_transfers.Records().front().second;
    Damage(m_transfers.DownloadFolder() + "0123456789abcdef0123456789abcdef.txt", CutInHalf(goodDownload));
    Damage(m_transfers.DownloadFolder() + "fedcba9876543210fedcba9876543210.txt", Noise(300));
    Damage(m_transfers.UploadFolder() + "0123456789abcdef0123456789abcdef.txt",
           R"({"name":"cut.apk","md5":"m","url":"","path":"C:\\cut.apk","si)");
    Damage(m_transfers.UploadFolder() + "fedcba9876543210fedcba9876543210.txt", Noise(200));
    Damage(util::Path::GetAppCachePath() + "new_devices_data_demo.json",
           CutInHalf(R"([{"Success": 1, "PadId": "1", "ModifyTime": "2026.01.01 08:00:00", "DeviceCode": "PAD0001",
                         "Result": "成功"}])"));
    Damage(UserFolder() + "AppSearchConfig", Noise(100));
    Damage(UserFolder() + "gps.ini", CutInHalf(R"([{"strTime": "2026-01-01 08:00:00", "strDeviceName": "云手机01"}])"));
    Damage(UserFolder() + "ClipBoard.data", Noise(120));
    Damage(UserFolder() + "record\\Noise_7", Noise(90));
    Damage(UserFolder() + "video\\Noise.mp4", Noise(4096));
    for (const char* ini : {"System.ini", "WindowsData.ini", "keySetting.ini"})
        Damage(UserFolder() + ini, Noise(256));

    StartClient();
    EXPECT_EQ(OfferedAccounts(), 1u);
    client->SubmitLogin("demo", "demo1234");
    client->WaitLoggedIn();
    ui.Wait(Target("tile#0"));

    // The cloud disk lists the good transfers, and the finished one.
    ui.Click("opt_disk");
    ui.Wait("disk_tab_layout");
    ui.Click("opt_file_download");
    ui.Wait("text=kept.txt");
    ui.Click("opt_file_upload");
    ui.Wait("text=kept.apk");
    ui.Click("opt_file_complete");
    ui.Wait("text=a.txt");
    ui.SaveShot("damaged_features_disk");
    ui.Click("opt_pad");

    // The recording whose video is noise is listed; playing it is refused in words.
    ui.Click("btn_record_list");
    const driver::Driver list = ui.InWindow("RecordListUI");
    const Target look = Target("btn_look_record").In(Target("record_row").Having("text=Noise"));
    list.Click(look);
    EXPECT_TRUE(WaitFor([&] { return ui.InWindow("MsgBox").Has("yes_button"); })) << "playing noise was not refused";
    ui.SaveShot("damaged_features_recording");
    if (ui.InWindow("MsgBox").Has("yes_button"))
        ui.InWindow("MsgBox").Click("yes_button");
    if (!ui.InWindow("VideoPlayer").Windows().empty())
        ui.InWindow("VideoPlayer").Click("btn_close");
    list.Click("btn_close");
    list.WaitNoWindow();

    // The identity window starts on an empty history.
    ui.RightClick(Target("tile#0"));
    ui.InWindow("PopDevMenuUI").Click("btn_new_dev");
    const driver::Driver identity = ui.InWindow("NewDevicesUI");
    identity.Wait("btn_ok");
    identity.SaveShot("damaged_features_identity");
    identity.Click("btn_close");
    identity.WaitNoWindow();

    // No damaged record was written over. The settings and the sealed clipboard list are the client's to write anew
    // from their defaults whenever it likes.
    ASSERT_EQ(client->Close(), 0u);
    m_transfers.ExpectKept("after the start");
    for (const auto& [path, bytes] : m_damaged) {
        if (path.ends_with(".ini") || path.ends_with(".data"))
            continue;
        EXPECT_EQ(base::ReadFileBytes(path).value_or("<gone>"), bytes) << path << " was written over";
    }
    const std::string log = Client::Log();
    EXPECT_THAT(log, testing::HasSubstr("damaged download record"));
    EXPECT_THAT(log, testing::HasSubstr("damaged upload record"));

    StartClient();
    EXPECT_EQ(OfferedAccounts(), 1u);
}

} // namespace
