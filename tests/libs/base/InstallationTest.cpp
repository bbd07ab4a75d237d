#include "base/AppSettings.h"
#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Json.h"
#include "base/LogCleaner.h"
#include "base/Path.h"
#include "base/ProgramMutex.h"
#include "base/Regedit.h"
#include "base/Registry.h"
#include "support/EmptyRegistry.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using util::Path;

TEST(AppSettings, TheFileChoosesTheEnvironmentAndADamagedOneGivesDefaults) {
    const std::string file = base::ProgramFolder() + base::kSettingsFileName;
    ASSERT_TRUE(base::WriteFileSafe(file, R"({"environment": 9, "environments": {
        "9": {"api": "https://nine/", "caFile": "ca.pem", "keyTable": ["a", "b"], "pay": {}},
        "3": {"api": "https://three", "caFile": "D:\\ca.pem"}}})"));
    auto& settings = base::AppSettings::instance();

    EXPECT_EQ(settings.Server().api, "https://nine");
    EXPECT_EQ(settings.Server().pay, "");
    EXPECT_EQ(settings.Server().caFile, base::ProgramFolder() + "ca.pem");
    EXPECT_THAT(settings.Server().keyTable, ElementsAre("a", "b"));
    EXPECT_FALSE(settings.SetEnvironment(11));
    EXPECT_TRUE(settings.SetEnvironment(3));
    EXPECT_EQ(settings.Server().caFile, "D:\\ca.pem");

    for (const char* damaged : {"{\"environment\": 9,", "[]", "{\"environment\": 99}"}) {
        ASSERT_TRUE(base::WriteFileSafe(file, damaged));
        settings.Reload();
        EXPECT_EQ(settings.GetEnvironment(), 3);
        EXPECT_EQ(settings.Server().api, "");
    }
}

// People write the settings file by hand, and its example explains itself in comments; what peers send has none.
TEST(AppSettings, ReadsAFileWithCommentsWhereJsonFromPeersMayHaveNone) {
    const char* const text = R"(// Where the service is.
{
    /* the environment at start */ "environment": 4,
    "environments": {
        "4": {
            // A trailing slash is ignored, and the certificates lie beside the program.
            "api": "https://api.example.com/",
            "caFile": "service-ca.pem"
        }
    }
})";
    const auto settings = base::ParseSettings(text, "C:\\Tessarune 演示\\");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->environment, 4);
    const base::ServerEnvironment& server = settings->environments.at("4");
    EXPECT_EQ(server.api, "https://api.example.com");
    EXPECT_EQ(server.caFile, "C:\\Tessarune 演示\\service-ca.pem");

    EXPECT_FALSE(base::ParseJson(text));
    EXPECT_TRUE(base::ParseJson(text, base::JsonSyntax::WithComments));
    EXPECT_FALSE(base::ParseSettings("{\"environment\": 4 // the end is missing", "C:\\"));
}

TEST(Path, WithoutAUserOnlyTheCacheFolderHasPlaces) {
    const std::string cache = base::ProgramFolder() + "tessarunedata\\";
    EXPECT_EQ(Path::GetLogPath(), cache + "Logs\\");
    EXPECT_TRUE(base::FolderExists(cache + "Logs"));
    EXPECT_EQ(Path::GetUserSystemIniPath(), "");
    EXPECT_EQ(Path::GetVideoPath(), "");
    EXPECT_EQ(Path::GetNoShowRecordFile(), "");
    EXPECT_EQ(Path::GetUpdateExePath(), "");

    ASSERT_TRUE(base::WriteFileSafe(cache + "ScreenShot", "a file is in the way"));
    EXPECT_EQ(Path::GetScreenShotFolderPath(), "");
}

// The report cache sends every JSON file in its folder and then deletes it, and the other folders are cleaned up too.
TEST(Path, AUserFolderIsNeverOneOfTheCachesOwn) {
    const std::string cache = base::ProgramFolder() + "tessarunedata\\";
    const std::pair<const char*, const char*> kCases[] = {{"report", "report~"},
                                                          {"REPORT", "REPORT~"},
                                                          {"Logs", "Logs~"},
                                                          {"pad", "pad~"},
                                                          {"user", "user~"},
                                                          {"ad", "ad~"},
                                                          {"screenshot", "screenshot~"},
                                                          {"system.ini", "system.ini~"},
                                                          {"reporter", "reporter"},
                                                          {"report.x", "report.x"}};
    for (const auto& [account, folder] : kCases) {
        base::SetCurrentUser({1, account});
        EXPECT_EQ(Path::GetUserFolderPath(), cache + folder + '\\') << account;
    }
    EXPECT_EQ(Path::GetReportCachePath(), cache + "Report\\");
}

TEST(AnyCodePage, TheUserFolderLiesInTheInstallFolderWhateverTheAccountIsCalled) {
    const test::EmptyRegistry registry;
    const test::TempFolder installed;
    ASSERT_TRUE(base::RegistryKey::Create(
                    HKEY_LOCAL_MACHINE, R"(SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Tessarune)")
                    .WriteString("InstallLocation", installed.File("程序")));
    const std::string cache = installed.File("程序\\tessarunedata\\");

    const std::pair<base::UserIdentity, std::string> kCases[] = {{{1, "小明", "138"}, "小明\\"},
                                                                 {{1, "", "138"}, "138\\"},
                                                                 {{1, "..", ""}, "__\\"},
                                                                 {{1, "..\\../C:x", ""}, ".._.._C_x\\"}};
    for (const auto& [user, folder] : kCases) {
        base::SetCurrentUser(user);
        EXPECT_EQ(Path::GetUserSystemIniPath(), cache + folder + "System.ini");
        EXPECT_TRUE(base::FolderExists(cache + folder));
    }
    ASSERT_TRUE(base::WriteFileSafe(installed.File("程序\\Update.exe"), ""));
    EXPECT_EQ(Path::GetUpdateExePath(), installed.File("程序\\Update.exe"));
}

TEST(Regedit, TheSettingsFileOverridesTheRegistrysInstallWayAndCountsOnce) {
    using namespace util::regedit;
    const test::EmptyRegistry registry;
    EXPECT_EQ(GetInstallWay(), "0");
    EXPECT_EQ(IsNewClient(), "-1");
    EXPECT_FALSE(ConsumeIniInstallWay());

    const auto flags = base::RegistryKey::Create(HKEY_CURRENT_USER, R"(SOFTWARE\TessarunePlayer)");
    flags.WriteDword("InstallWay", 2);
    flags.WriteString("isNewClient", std::string(1000, '1'));
    EXPECT_EQ(GetInstallWay(), "2");
    EXPECT_EQ(IsNewClient(), std::string(1000, '1'));
    ResetInstallWay();
    EXPECT_EQ(GetInstallWay(), "0");

    base::IniFile(Path::GetGlobalSystemIniPath()).SetInt("System Settings", "InstallWay", 1);
    EXPECT_EQ(GetInstallWay(), "1");
    EXPECT_TRUE(ConsumeIniInstallWay());
    EXPECT_FALSE(ConsumeIniInstallWay());
}

TEST(ProgramMutex, TheProgramsSeeEachOther) {
    const auto clientRuns = [] {
        return base::UniqueHandle(OpenMutexW(SYNCHRONIZE, FALSE, L"TessarunePlayer-Client")) != nullptr;
    };
    const base::UniqueHandle updater(CreateMutexW(nullptr, FALSE, L"TessarunePlayer-Update"));
    EXPECT_TRUE(IsUpdaterRunning());
    EXPECT_FALSE(IsInstallerRunning());

    EXPECT_TRUE(CreateClientMutex());
    EXPECT_TRUE(clientRuns());
    ReleaseClientMutex();
    EXPECT_FALSE(clientRuns());
}

TEST(LogCleaner, RemovesOldLogsAndNothingElse) {
    const test::TempFolder folder;
    for (const auto& [name, days] : {std::pair{"a.dmp", 30}, {"b.log", 6}, {"c.log", 8}}) {
        ASSERT_TRUE(base::WriteFileSafe(folder.File(name), "x"));
        std::filesystem::last_write_time(base::FsPath(folder.File(name)),
                                         std::chrono::file_clock::now() - std::chrono::days(days));
    }
    LogCleaner cleaner(folder.Path());
    cleaner.Start();
    EXPECT_TRUE(test::WaitFor([&] { return !base::FileExists(folder.File("c.log")); }));
    cleaner.Stop();
    EXPECT_THAT(base::ListFiles(folder.Path()), ElementsAre("a.dmp", "b.log"));
}
