// Each file that the client reads at start or at login in turn is cut off half-way or filled with noise. The client
// must start on its defaults, keep answering, log in and still offer the accounts that it had saved.

#include "DamagedFileTest.h"

#include "base/CurrentUser.h"
#include "base/Path.h"
#include "e2e/Playing.h"

#include <functional>

using namespace test;

namespace {

enum class Holds { Accounts, AccountsOfTheOtherTab, Addresses, Other };

struct File {
    const char* name;
    std::function<std::string()> path;
    // What it holds when the two logins before left none: INI lines for an INI file, else the text itself.
    const char* seed = "";
    Holds holds = Holds::Other;
    // What the simulator serves besides once the accounts are saved, so that the client has a reason to read the file.
    const char* knobs = "";
};

std::string Beside(const char* name) {
    return base::ProgramFolder() + name;
}

std::string Saved(const char* name) {
    return Client::DataFolder() + "User\\" + name;
}

// A notice that pops up once for each account, as the cache folder remembers.
constexpr char kPoppingNotice[] = R"({"notices": {"notices": [
    {"noticeId": 31, "noticeTitle": "维护公告", "noticeContent": "今晚两点维护一小时。", "popStatus": "1"}]}})";

const File kFiles[] = {
    {"Settings", [] { return Beside("Settings.json"); }, "", Holds::Addresses},
    {"SharedSystem", util::Path::GetGlobalSystemIniPath},
    {"ExpiryReminder", [] { return Beside("config.ini"); }, "ExpireTime|Time|20260101"},
    {"Crash", util::Path::GetCrashDataPath, "the last crash"},
    {"CrashTime", util::Path::GetCrashTimePath, "Crash|Time|1767225600"},
    {"PlayCrash", util::Path::GetPlayCrashPath, "the last crash of a viewer"},
    {"LastPoints", [] { return Beside("GpsPostion.ini"); }, "PAD0001|Lng|116.397000"},
    {"HiddenAdverts", util::Path::GetNoShowRecordFile, "7,8"},
    {"Accounts", [] { return Saved("data_account_info.ini"); }, "", Holds::Accounts},
    {"PhoneAccounts", [] { return Saved("data_phone_info.ini"); }, "", Holds::AccountsOfTheOtherTab},
    {"SwitchAccounts", [] { return Saved("switchAcount"); }, "", Holds::AccountsOfTheOtherTab},
    {"UserSystem", util::Path::GetUserSystemIniPath, "ClipBoard|direct|1"},
    {"WindowPlaces", util::Path::GetWindowsDataIniPath},
    {"KeyMapping", util::Path::GetKeySettingIniPath, "Key|Count|1"},
    {"GivenPoints", util::Path::GetGpsIniPath,
     R"([{"strTime": "2026-01-01 08:00:00", "strDeviceName": "云手机01", "strAddress": "北京", "strStatus": "成功"}])"},
    {"AbnormalDevices", util::Path::GetAbnormalDevicesPath, R"([{"DeviceCode": "PAD0001", "UserPadId": "1"}])"},
    {"ClipBoard", util::Path::GetClipBoardDataPath},
    {"FinishedTransfers", [] { return util::Path::GetUserFolderPath() + "disk_list.txt"; },
     R"([{"id":"0cc175b9c0f1b6a831c399e269772661","name":"a.txt","size":1,"time":1767225600000,"type":1}])"},
    {"PoppedUpNotices", [] { return util::Path::GetAppCachePath() + "pc-msgid-demo.ini"; }, "MESSAGEIDAPP|31|1",
     Holds::Other, kPoppingNotice},
    {"UnsentReports", [] { return util::Path::GetReportCachePath() + "events-unsent.json"; },
     R"({"events": [{"id": "1", "type": "STAT_INFO", "time": 1767225600000, "keyword": "app_start"}]})"},
};

class DamagedFiles : public DamagedFileTest<File> {
protected:
    // Two saved accounts, "other" the latest, and the window places that a closed main window leaves.
    void SaveTwoAccounts() {
        LogInAsDemo();
        StartClient();
        client->SubmitLogin("other", "other1234");
        client->WaitLoggedIn();
        ASSERT_EQ(client->Close(), 0u);
        base::SetCurrentUser({simulator.Device("PAD0001")["userId"].asInt64(), "demo"});
    }
};

TEST_P(DamagedFiles, GiveDefaultsAndLoseNoSavedAccount) {
    SaveTwoAccounts();
    if (*file.knobs)
        simulator.SetKnobs(file.knobs);
    const std::string path = file.path();
    const std::string intact = base::ReadFileBytes(path).value_or("");
    Spoil(path);

    StartClient();
    const size_t offered = OfferedAccounts();
    ui.SaveShot(std::string("damaged_") + file.name + (damage == Damage::Noise ? "_noise" : "_cut"));
    if (file.holds != Holds::Accounts) {
        EXPECT_EQ(offered, 2u) << file.name;
    }
    ExpectAnswering(ui);

    client->SubmitLogin("demo", "demo1234");
    if (file.holds == Holds::Addresses) {
        // Without the service's address nothing can be reached, which the user is told.
        ui.InWindow("MsgBox").Wait("yes_button");
        ExpectAnswering(ui);
        ASSERT_TRUE(base::WriteFileSafe(path, intact));
        StartClient();
        client->SubmitLogin("demo", "demo1234");
    }
    client->WaitLoggedIn();
    ui.WaitText("lab_user_name", "演示用户");
    ui.Wait(OnTile(1));
    ExpectAnswering(ui);

    // Nothing that was saved went missing on the way, and what the damaged file held is whole again.
    // A damaged list of accounts may have lost what could not be read, but no more.
    StartClient();
    if (file.holds == Holds::Accounts)
        EXPECT_GE(OfferedAccounts(), std::max<size_t>(offered, 1)) << file.name;
    else
        EXPECT_EQ(OfferedAccounts(), 2u) << file.name;
}

INSTANTIATE_TEST_SUITE_P(All, DamagedFiles,
                         testing::Combine(testing::ValuesIn(kFiles), testing::Values(Damage::CutInHalf, Damage::Noise)),
                         DamagedFiles::CaseName);

} // namespace
