#include "base/IniFile.h"
#include "e2e/BusyClient.h"
#include "e2e/ClientTest.h"
#include "support/Updater.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kVersionCheck[] = "/tsr/market/post/checkNewVersion";

class Startup : public test::ClientTest {
protected:
    void OfferUpdate(bool required) const {
        simulator.SetKnobs(base::Format(
            R"({"versionCode": "4.13.0", "updateMust": %d, "versionDesc": "1. 画面更流畅\n2. 修复已知问题"})",
            required));
    }

    // The system's own box, which has no names for its controls.
    void CloseSystemBox(const std::string& text) const { PostMessageW(ui.Wait("text=" + text).window, WM_CLOSE, 0, 0); }
};

TEST_F(Startup, ReportsAFreshInstallationOnceAndEndsWithCodeZero) {
    base::EnsureFolder(test::Client::DataFolder());
    const base::IniFile settings(test::Client::DataFolder() + "System.ini");
    settings.SetInt("System Settings", "InstallWay", 1);
    StartClient();
    const Json::Value first = simulator.WaitForRequest(kVersionCheck);
    EXPECT_EQ(first["installType"], "1");
    EXPECT_EQ(first["systemName"], "windows");
    EXPECT_TRUE(test::WaitFor([&] {
        return base::WriteJson(simulator.Get("/sim/requests")).find("installtypeauth_report") != std::string::npos;
    }));

    const test::Client second;
    EXPECT_EQ(simulator.WaitForRequest(kVersionCheck, 2)["installType"], "0");
    EXPECT_EQ(second.Close(), 0u);
    EXPECT_EQ(client->Close(), 0u);
    EXPECT_THAT(test::Client::Log(), HasSubstr("****** 4.12.027 start******"));
}

TEST_F(Startup, GoesOnWithoutTheService) {
    simulator.Kill();
    StartClient();
    EXPECT_EQ(client->Close(), 0u);
}

TEST_F(Startup, GivesWayToTheInstallerAndTheUpdater) {
    const std::pair<const wchar_t*, std::string> kCases[] = {
        {L"TessarunePlayer-Update", "更新程序正在运行, 请更新并安装完成后再重试!"},
        {L"TessarunePlayer-Install", "安装程序正在运行, 请安装完成后再重试!"},
    };
    std::vector<base::UniqueHandle> held;
    for (const auto& [mutex, text] : kCases) {
        held.emplace_back(CreateMutexW(nullptr, FALSE, mutex));
        StartClient();
        CloseSystemBox(text);
        EXPECT_EQ(client->WaitForExit(), 0u);
    }
    EXPECT_EQ(test::Client::Log(), "");
    EXPECT_THAT(simulator.Requests(kVersionCheck), testing::IsEmpty());
}

TEST_F(Startup, AnOptionalUpdateMayBeDeclined) {
    OfferUpdate(false);
    StartClient();
    ui.WaitText("lab_ver", "v4.13.0");
    ui.Wait("text=画面更流畅");
    ui.SaveShot("update_offer");
    ui.Click("cancel_button");
    EXPECT_EQ(client->Close(), 0u);
}

TEST_F(Startup, AnUpdateWhoseUpdaterIsMissingIsToldAndTheLoginFollows) {
    OfferUpdate(false);
    StartClient();
    ui.Click("btn_yes");
    ConfirmBox("无法启动更新程序，请前往官网下载最新版本");
    client->WaitForPage();
    EXPECT_EQ(client->Close(), 0u);
}

TEST_F(Startup, ARequiredUpdateEndsTheClientEitherWay) {
    test::InstallUpdater();
    OfferUpdate(true);
    StartClient();
    // Declining ends the program, and the button says so.
    ui.WaitText("cancel_button", "退出");
    ui.SaveShot("update_required");
    ui.Click("btn_close");
    EXPECT_EQ(client->WaitForExit(), 0u);
    EXPECT_FALSE(base::FileExists(base::ProgramFolder() + "updater.txt"));

    StartClient();
    ui.Click("btn_yes");
    EXPECT_EQ(client->WaitForExit(), 0u);
    EXPECT_THAT(test::WaitForUpdaterArguments(), ElementsAre("Client", std::to_string(client->Process().Id())));
}

TEST_F(Startup, ClosingWaitsForNoTransfer) {
    const test::BusyClient busy(simulator);
    busy->Ui().SaveShot("login_waiting");
    busy->Ui().Click("close_btn");
    EXPECT_EQ(busy->WaitForExit(), 0u);
}

TEST_F(Startup, ACrashIsWrittenDownAndTold) {
    StartClient();
    client->WaitForPage();
    const auto nowhere = reinterpret_cast<LPTHREAD_START_ROUTINE>(sizeof(void*));
    const base::UniqueHandle faulting(
        CreateRemoteThread(client->Process().Handle(), nullptr, 0, nowhere, nullptr, 0, nullptr));
    CloseSystemBox("程序异常退出! 异常信息保存于log文件中, 请联系客服人员解决!");
    EXPECT_TRUE(client->WaitForExit());
    EXPECT_THAT(base::ReadTextFile(base::ProgramFolder() + "Crash.data").value_or(""), HasSubstr("C0000005"));
}

} // namespace
