/*
 * Drives the client's settings window as a person would, then checks what each choice left in the
 * user's System.ini, in the registry and on the windows themselves. The simulator plays the
 * server, so tests change its answers where they need a newer version, a late reply or a failure.
 * Tests go through Open, which logs in when no client runs yet, and read results back with Stored,
 * which tells a value never written from one stored as 0. Since the client writes in its own
 * process, results are read after a sign that the write is done, or are polled for.
 */
#include "base/IniFile.h"
#include "base/Registry.h"
#include "base/ScopeExit.h"
#include "base/UserSettings.h"
#include "driver/Sighting.h"
#include "e2e/ClientTest.h"
#include "e2e/Playing.h"
#include "support/Updater.h"

namespace {

// The request behind the version button; tests delay it or make it fail at the simulator.
constexpr char kVersionCheck[] = "/tsr/market/post/checkNewVersion";

class SettingsWindow : public test::ClientTest {
protected:
    // The settings window, open over the main window.
    driver::Driver Open() {
        // A test may have logged in already, or may open the window a second time, so the client
        // is started just once.
        if (!client)
            LogInAsDemo();
        WaitForTheUsersName();
        ui.Click("btn_setting");
        // The inner search goes by the window's name, the outer one binds the driver to the very
        // window that holds the control. A later WaitNoWindow is then about this opening.
        const driver::Driver window = ui.InWindow(ui.InWindow("SettingsUI").Wait("switch").window);
        window.Wait("label_versions");
        return window;
    }

    static std::string UserIni() { return test::Client::DataFolder() + "demo\\System.ini"; }
    static int Stored(const std::string& section, const std::string& key) {
        // -100 is the fallback for a missing key. It differs from the values the tests expect to
        // be stored, so comparing with it asks whether anything was written.
        return base::IniFile(UserIni()).GetInt(section, key, -100);
    }
    static int Stored(const std::string& key) { return Stored("System Settings", key); }
};

} // namespace

TEST_F(SettingsWindow, ANewUserSeesEveryPageWithItsDefaultsAndEveryMark) {
    const driver::Driver window = Open();
    window.WaitSelected("check_donot_exit");
    window.Wait("lab_setting_interface_tip");
    window.Wait("lab_setting_sync_tip");
    // 0 and not -100: opening the window is enough to write this default.
    EXPECT_EQ(Stored("ExitProgram"), 0);
    // The hidden row's choice is written with the others.
    EXPECT_EQ(Stored("SaveWndPos"), 0);
    ui.SaveShot("settings-common");

    window.Click("option_interface");
    window.WaitSelected("check_fast");
    window.Wait("lab_setting_ui_tip");
    window.WaitText("record_size_width_edit", "480");
    window.WaitText("record_size_height_edit", "853");
    ui.SaveShot("settings-interface");
    window.Click("option_sync");
    window.WaitText("edit_rank_row_cnt", "3");
    ui.SaveShot("settings-sync");
    window.Click("option_about_us");
    window.WaitText("label_version", "当前版本：V4.12.027");
    ui.SaveShot("settings-about");
    // Nothing of the interface page was stored, nor the size that it shows.
    EXPECT_EQ(Stored("Quality"), -100);
    // Showing the group page has already stored its mark, without a save.
    EXPECT_EQ(Stored("PalyerSyncDelayRedPoint"), 1);
    EXPECT_EQ(base::IniFile(test::Client::DataFolder() + "demo\\WindowsData.ini").Find("PLAYER_SIZE", "w"),
              std::nullopt);

    // The interface page is shown a second time in the same opening, so the single event expected
    // below means that showing it again sends none.
    window.Click("option_interface");
    window.Click("btn_close");
    window.WaitNoWindow();
    EXPECT_EQ(Stored("PalyerUIRedPoint"), 1);
    // Once in an opening, with the options that the page loaded.
    ASSERT_TRUE(test::WaitFor([&] { return !Stats("interfacesetpage_show").empty(); }));
    const std::vector<Json::Value> shown = Stats("interfacesetpage_show");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(base::WriteJson(shown[0]), testing::HasSubstr("follow"));
    ui.WaitGone("lab_setting_tip");
}

TEST_F(SettingsWindow, ANewUsersTrayChoiceHoldsOnceTheWindowHasClosed) {
    const driver::Driver window = Open();
    window.WaitSelected("check_donot_exit");
    window.Click("btn_close");
    window.WaitNoWindow();
    // The handle is taken while the window is still shown, to ask about that same window after the
    // click.
    const HWND main = client->WaitForPage();
    ui.Click("btn_close");
    ASSERT_TRUE(test::WaitFor([&] { return !IsWindowVisible(main); }));
    // IsWindowVisible is also false for a destroyed window. The running process is what tells
    // hiding in the tray from leaving.
    EXPECT_TRUE(client->Process().IsRunning());
}

TEST_F(SettingsWindow, TheBossKeyIsCompletedStoredAndTakesEffectAtOnce) {
    const driver::Driver window = Open();
    window.ScrollTo("scroll_common", "check_conflict_reminder");
    window.Click("hotkey_boss_key");
    // A letter alone is completed with Ctrl, while the combination pressed for the second key is
    // kept as it is.
    window.Press("a");
    window.WaitText("hotkey_boss_key", "Ctrl + A");
    window.Click("hotkey_screenshot_key");
    window.Press("ctrl+alt+k");
    window.WaitText("hotkey_screenshot_key", "Ctrl + Alt + K");
    // The watch for the message starts before the click, so that a message shown briefly is not
    // missed.
    const driver::Sighting saved(ui.InWindow("MsgTip"), "text=数据已保存");
    window.Click("btn_common_save");
    saved.Wait();

    // Hotkeys are stored for each user, under the user's id. The test takes that id from the
    // simulator's record of a device.
    const auto stored =
        base::RegistryKey::Open(HKEY_CURRENT_USER, R"(software\TessarunePro\UserHotKey\)" +
                                                       std::to_string(simulator.Device("PAD0001")["userId"].asInt64()));
    // Values 1 and 2 hold the first hotkey, 3 and 4 the second, each as modifiers and then the
    // key. Ctrl + A is MOD_CONTROL = 2 and 'A' = 65; Ctrl + Alt + K is MOD_ALT | MOD_CONTROL = 1 |
    // 2 = 3 and 'K'. Only the last value is polled for; the others are read once after it.
    ASSERT_TRUE(test::WaitFor([&] { return stored.ReadDword("GlobalHotKey4") == UINT{'K'}; }));
    EXPECT_EQ(stored.ReadDword("GlobalHotKey1"), 2u);
    EXPECT_EQ(stored.ReadDword("GlobalHotKey2"), 65u);
    EXPECT_EQ(stored.ReadDword("GlobalHotKey3"), 3u);
    EXPECT_EQ(stored.ReadDword("GlobalHotKey4"), UINT{'K'});
    // Another program can no longer take it.
    const base::UniqueWindow rival(CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    // RegisterHotKey fails while the combination is registered elsewhere, so the failure shows
    // that the client took it on saving, without a restart.
    EXPECT_FALSE(RegisterHotKey(rival.get(), 1, MOD_CONTROL, 'A'));

    window.Click("btn_close");
    window.WaitNoWindow();
    const driver::Driver reopened = Open();
    reopened.ScrollTo("scroll_common", "check_conflict_reminder");
    reopened.WaitText("hotkey_screenshot_key", "Ctrl + Alt + K");

    // Held elsewhere: refused with its mark, and the key before still works.
    reopened.Click("hotkey_boss_key");
    reopened.Press("ctrl+q");
    reopened.WaitText("hotkey_boss_key", "Ctrl + Q");
    // The rival takes Ctrl + Q only after the edit has accepted it, so the conflict comes up at
    // the save.
    ASSERT_TRUE(RegisterHotKey(rival.get(), 2, MOD_CONTROL, 'Q'));
    reopened.Click("btn_common_save");
    ConfirmBox("存在热键冲突，无法保存");
    reopened.Wait("lab_key_failed");
    EXPECT_EQ(stored.ReadDword("GlobalHotKey2"), 65u);
    // The refused save must have left both the stored key and the live registration at Ctrl + A.
    EXPECT_FALSE(RegisterHotKey(rival.get(), 3, MOD_CONTROL, 'A'));
    ui.SaveShot("settings-hotkey-conflict");
}

// Two kinds of options share one page: a permission waits for the save button, while the main
// panel's options are written on the click. Cancelling must drop the first and keep the second.
TEST_F(SettingsWindow, CancelKeepsThePermissionsButTheMainPanelOptionsAreStoredAtOnce) {
    const driver::Driver window = Open();
    window.ScrollTo("scroll_common", "check_camera");
    window.Click("check_camera");
    window.WaitSelected("check_camera");
    // A positive count turns the wheel up, back from the camera row to one above it.
    window.ScrollTo("scroll_common", "check_topmost_yes", 2);
    window.Click("check_topmost_yes");
    window.WaitSelected("check_topmost_yes");
    ASSERT_TRUE(test::WaitFor([] { return Stored("TopMost") == 1; }));
    window.Click("label_set_notify_icon");
    window.WaitSelected("check_set_notify_icon");
    ASSERT_TRUE(test::WaitFor([] { return Stored("NotifyIcon") == 1; }));
    window.Click("btn_common_cancel");
    window.WaitNoWindow();
    EXPECT_EQ(Stored("Camera", "open"), -100);
    EXPECT_EQ(Stored("TopMost"), 1);
    const HWND main = client->WaitForPage();
    // The stored option must also reach the main window, whose extended style is polled because
    // the client changes it in its own time.
    EXPECT_TRUE(test::WaitFor([&] { return (GetWindowLongW(main, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }));
}

TEST_F(SettingsWindow, AutostartWritesTheQuotedPathAndOffEmptiesIt) {
    // Reads the value afresh on each call, so that it can be polled.
    const auto run = [] {
        return base::RegistryKey::Open(HKEY_CURRENT_USER, R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Run)")
            .ReadString("TessarunePro");
    };
    const driver::Driver window = Open();
    window.Click("checkbox_start_item");
    window.WaitSelected("checkbox_start_item");
    // The quotes keep a path with spaces in one piece when Windows runs the entry. An absent value
    // counts as empty text here, so the polling goes on until one is written.
    ASSERT_TRUE(test::WaitFor([&] { return run().value_or("").starts_with("\""); }));
    EXPECT_THAT(*run(), testing::HasSubstr("TessarunePlayer.exe\""));
    // The caption acts as the box: it writes too.
    window.Click("label_start_item");
    window.WaitSelected("checkbox_start_item", false);
    // The optional must hold an empty string: the value stays in the registry without text. A
    // missing value, as nullopt, would not pass.
    ASSERT_TRUE(test::WaitFor([&] { return run() == std::optional<std::string>(""); }));
}

TEST_F(SettingsWindow, TheVersionCheckOffersANewerVersionAndHandsOverToTheUpdater) {
    test::InstallUpdater();
    LogInAsDemo();
    // One above the 4.12.027 that the client reports, so the check has something to offer.
    simulator.SetKnobs(R"({"previews": false, "versionCode": "4.12.028"})");
    // The delay leaves time to see that the window still responds while the check is under way.
    simulator.Override(kVersionCheck, R"({"delayMs": 1500})");
    const driver::Driver window = Open();
    window.Click("btn_check_new_version");
    // It answers while the reply is late.
    window.WaitText("label_versions", "当前版本：v 4.12.027");
    ui.WaitText("lab_ver", "v4.12.028");
    ui.SaveShot("settings-update-offer");
    ui.Click("btn_yes");
    // Accepting the offer ends the client normally; the updater is then given the id of the
    // process that has ended.
    EXPECT_EQ(client->WaitForExit(), 0u);
    EXPECT_THAT(test::WaitForUpdaterArguments(),
                testing::ElementsAre("Client", std::to_string(client->Process().Id())));
}

TEST_F(SettingsWindow, TheVersionCheckTellsWhenThereIsNothingNewerOrNoAnswer) {
    const driver::Driver window = Open();
    window.Click("btn_check_new_version");
    const driver::Driver box = ui.InWindow(ui.InWindow("CSaveMacroMsgBoxUI").Wait("text=当前已是最版本").window);
    box.WaitText("lab_content", "v4.12.027");
    ui.SaveShot("settings-up-to-date");
    box.Press("escape");
    box.WaitNoWindow();
    // Just the next check fails, so the one after it gets an answer again.
    simulator.FailNext(kVersionCheck, 1, "");
    window.Click("btn_check_new_version");
    ConfirmBox("未知原因");

    // Accepted without an updater: told, and the client runs on with its window.
    simulator.SetKnobs(R"({"previews": false, "versionCode": "4.12.028"})");
    window.Click("btn_check_new_version");
    ui.Click("btn_yes");
    ConfirmBox("无法启动更新程序，请前往官网下载最新版本");
    window.WaitText("label_versions", "当前版本：v 4.12.027");
    EXPECT_TRUE(client->Process().IsRunning());
}

TEST_F(SettingsWindow, TheInterfacePageStoresNothingBeforeItsSave) {
    const driver::Driver window = Open();
    window.Click("option_interface");
    // A caption chooses its option as the option itself does.
    window.Click("btn_hd");
    window.WaitSelected("check_hd");
    window.Click("check_default_ver");
    window.Click("check_pos_center");
    window.ScrollTo("scroll_interface", "btn_reset");
    ui.SaveShot("settings-toolbar");
    // In the stored order 0 stands for the volume-up button: the usual order begins with it, and
    // dropping another button on it gives "5,0,". After this drag 0 must be in the list but no
    // longer first.
    window.Drag("tip=音量+", "tip=截图");
    // Neither the chosen options nor the drag may have been written before the save.
    EXPECT_EQ(Stored("Quality"), -100);
    const driver::Sighting saved(ui.InWindow("MsgTip"), "text=数据已保存");
    window.Click("btn_save");
    saved.Wait();
    EXPECT_EQ(Stored("Quality"), 0);
    EXPECT_EQ(Stored("Screen"), 1);
    EXPECT_EQ(Stored("Pos"), 1);
    const std::string order = base::IniFile(UserIni()).GetText("System Settings", "ToolBar");
    EXPECT_FALSE(order.starts_with("0,"));
    // Both commas are needed, as "0," alone would also match the end of "10,". The list ends with
    // a comma, so a 0 in last place is found too.
    EXPECT_NE(order.find(",0,"), std::string::npos);
    window.Click("btn_reset");
    window.Click("btn_save");
    // Reset needs a save of its own. The file is polled here for the usual order, which names each
    // button from 0 to 14 once.
    ASSERT_TRUE(test::WaitFor([] {
        return base::IniFile(UserIni()).GetText("System Settings", "ToolBar") == "0,1,2,6,3,12,11,13,4,5,14,7,10,9,8,";
    }));
    // Leaving by the page's cancel button leaves the main window's mark.
    window.Click("btn_cancel");
    window.WaitNoWindow();
    // Closing by btn_close stores 1 here, as the first test shows; the page's cancel button stores
    // nothing.
    EXPECT_EQ(Stored("PalyerUIRedPoint"), -100);
    ui.Wait("lab_setting_tip");
}

TEST_F(SettingsWindow, ANewPlayWindowHasTheSavedQualityAndToolbarOrder) {
    const driver::Driver window = Open();
    window.Click("option_interface");
    window.Click("check_hd");
    window.ScrollTo("scroll_interface", "btn_reset");
    // The button dropped on the first one takes its place and moves it down by one, hence "5,0,"
    // below.
    window.Drag("tip=截图目录", "tip=音量+");
    const driver::Sighting saved(ui.InWindow("MsgTip"), "text=数据已保存");
    window.Click("btn_save");
    saved.Wait();
    EXPECT_TRUE(base::IniFile(UserIni()).GetText("System Settings", "ToolBar").starts_with("5,0,"));
    window.Click("btn_close");
    window.WaitNoWindow();

    ui.Click(test::OnTile(1));
    test::WaitForVideo(1);
    const driver::Driver play = test::PlayWindowOf(1);
    // The buttons stand one below the other in the play window, so the order shows in their top
    // edges.
    EXPECT_LT(play.Wait("btn_shutcut_image_dir").rect.top, play.Wait("btn_volume_add").rect.top);
    play.WaitText("quality_btn", "高清");
}

TEST_F(SettingsWindow, TheGroupPageBringsItsEditsIntoRange) {
    simulator.SetConfig(R"({"config_synchronous_operation_delay_switch": "1"})");
    const driver::Driver window = Open();
    window.Click("option_sync");
    // The simulator's settings name a help document.
    window.Wait("btn_syc_doc");
    window.Click("opt_delay_sync");
    window.Type("edit_sync_delay", "12345");
    // 12345 is above the range and becomes its upper end, 9999.
    window.WaitText("edit_sync_delay", "9999");
    // An emptied row count takes the usual one back, selected, and too many become the most.
    window.Click("edit_rank_row_cnt");
    // End puts the caret behind the single digit, so one backspace empties the edit.
    window.Press("end");
    window.Press("backspace");
    window.WaitText("edit_rank_row_cnt", "3");
    window.Press("9");
    window.WaitText("edit_rank_row_cnt", "8");
    const driver::Sighting saved(ui.InWindow("MsgTip"), "text=数据已保存");
    window.Click("btn_sync_save");
    saved.Wait();
    // The values after correction are the ones stored, 9999 and 8, not what was typed.
    EXPECT_EQ(Stored("SyncDelay"), 1);
    EXPECT_EQ(Stored("SyncDelayTime"), 9999);
    EXPECT_EQ(Stored("RankRowCnt"), 8);
}

TEST_F(SettingsWindow, TheMachineListShowsThisComputerFirst) {
    const driver::Driver window = Open();
    window.ScrollTo("scroll_common", "btn_loginDevice_manager");
    window.Click("btn_loginDevice_manager");
    const driver::Driver machines = ui.InWindow(ui.InWindow("CDeviceLoginManagerUI").Wait("DeviceLogin_List").window);
    machines.Wait("text=(本机)");
    const std::vector<driver::Control> names = machines.FindAll("label_device_name");
    // Stops the test on an empty list, where front() would be undefined.
    ASSERT_FALSE(names.empty());
    EXPECT_THAT(names.front().text, testing::HasSubstr("(本机)"));
    // The mark must stand on one machine only, besides being on the first.
    EXPECT_EQ(machines.FindAll("text=(本机)").size(), 1u);
    ui.SaveShot("settings-machines");
}
