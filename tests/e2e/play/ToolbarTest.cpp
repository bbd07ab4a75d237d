/*
 * Drives the play window's bars by control name or tip and checks what comes of it at both ends:
 * the input that the simulated phone receives and the messages that the client hears from the
 * viewer. A typical test sets params or settings first, opens the window with Play or Open,
 * clicks, and then waits for a message, a report or a change on screen. Counts of messages and
 * keys run on through a test, so each wait names the total so far. To show that nothing was sent,
 * a test first makes the viewer send a later message and then looks for the earlier one.
 */
#include "play/ViewerTest.h"

#include "base/ClipBoard.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/Json.h"
#include "base/ShotFolders.h"
#include "channel/WindowMessages.h"
#include "driver/Desktop.h"
#include "driver/Sighting.h"

using namespace test;

namespace {

class PlayToolbar : public ViewerTest {
protected:
    template <class Message>
    auto ClickFor(const char* button, size_t count = 1) {
        // The count is the total of this message type in the whole test, not the number this click
        // should bring. A second click for the same type has to pass 2, or the wait would be met
        // by the first message.
        ui.Click(button);
        return WaitForMessage<Message>(count);
    }

    driver::Driver MoreBar() const { return ui.InWindow("MoreBarWnd"); }

    // Messages arrive in order, so whatever the viewer sent before this one has been heard by then.
    void HearEverything() { ClickFor<to_client::ShowClipboard>("btn_clipboard", ++m_clipboardClicks); }

    void CloseViewer() {
        ui.Click("close_btn");
        WaitForExit();
    }

private:
    size_t m_clipboardClicks = 0;
};

} // namespace

TEST_F(PlayToolbar, ButtonsReachThePhone) {
    Play();
    ui.SaveShot("play-toolbar");
    EXPECT_FALSE(ui.Has("btn_mode"));
    for (const char* button : {"home", "back_btn", "task_btn", "btn_volume_add", "btn_volume_minus"})
        ui.Click(button);
    // The codes come in the order of the clicks: 172 for home, 158 for back, 122 for the task
    // button, 115 and 114 for the volume.
    EXPECT_EQ(WaitForKeys(5), "3:172 3:158 3:122 3:115 3:114");
    EXPECT_EQ(base::WriteJson(WaitForReport("padxfcdialog_volume_click", 2)), R"({"state":2,"type":"减小"})");

    ui.Click("btn_more_bar");
    MoreBar().Click("btn_shake");
    const Json::Value samples = WaitForInput(phone, "accelerometer", 4);
    EXPECT_FLOAT_EQ(samples[0]["x"].asFloat(), 18.140408f);
    EXPECT_FLOAT_EQ(samples[3]["z"].asFloat(), 13.758541f);

    // The button is found by its tip, which changes with the keyboard. The phone has to announce
    // type 1 before the tip for the way back appears.
    MoreBar().Click("tip=硬键盘");
    EXPECT_EQ(WaitForInput(phone, "keyboard")[0]["value"], 1);
    Steer(phone, R"({"kind":"keyboard","type":1})");
    MoreBar().Click("tip=软键盘");
    EXPECT_EQ(WaitForInput(phone, "keyboard", 2)[1]["value"], 0);
    ui.SaveShot("play-more-bar");

    // The more bar has left the keyboard with the play window.
    ui.Press("a");
    // Five keys came from the buttons above, and the press and release of "a" make seven.
    EXPECT_TRUE(WaitForKeys(7).ends_with("1:30 2:30"));
}

TEST_F(PlayToolbar, ButtonsReachTheClientInTheUsersOrder) {
    SetSetting(prefs::kToolBar, "14,9,3,2");
    // Or it opens by itself in landscape, and the click below closes it.
    SetSetting(prefs::kMoreBar, 0);
    Play();
    WaitForReport("homemiddialog_sort_show");
    ClickFor<to_client::ArrangeWnds>("btn_rank");
    ClickFor<to_client::ShowGps>("btn_gps");
    // The clipboard message carries 0 while the window is upright and 1 after the turn below.
    EXPECT_EQ(ClickFor<to_client::ShowClipboard>("btn_clipboard"), 0);

    ui.Click("btn_rotate");
    WaitForSize(704, 384);
    // Lying down, the bar no longer holds the rotate button. It is in the more bar, which is why
    // the click that turns the window back goes there.
    ui.WaitGone("btn_rotate");
    ui.Click("btn_more_bar");
    EXPECT_EQ(ClickFor<to_client::ShowClipboard>("btn_clipboard", 2), 1);
    // The screenshot message carries the turn in degrees: 90 here, 0 from an upright window.
    EXPECT_EQ(ClickFor<to_client::ScreenShot>("btn_shutcut"), 90);
    WaitForReport("padxfcdialog_landmore_click");
    MoreBar().Click("btn_rotate");
    WaitForSize(384, 704);
    // The more bar closes as the window turns upright.
    MoreBar().WaitNoWindow();
}

TEST_F(PlayToolbar, OnlyADeepRestartSendsItsDataAndClosesTheWindow) {
    const std::string data = R"({"depthInfoIds":"17","migrationReceipt":""})";
    Play();
    EXPECT_EQ(ClickFor<to_client::Reboot>("btn_reboot"), params.padId);
    // One text is no JSON, and the other has the id as a number where the good data has a string.
    // After both, the box offers the plain restart without the deep one.
    client.Send(to_viewer::DeepReboot{"{damaged"});
    client.Send(to_viewer::DeepReboot{R"({"depthInfoIds":17})"});
    ui.Wait("plain_page");
    EXPECT_FALSE(ui.Has("deep_reboot_btn"));
    ui.SaveShot("play-reboot");
    ui.Click("cancel_btn");
    // An answer to the clipboard click shows that the window is still open and working after the
    // cancel. The same is asked after the plain restart below.
    HearEverything();

    client.Send(to_viewer::DeepReboot{data});
    // The plain restart uses the same message type as the deep one, so only the missing
    // depthInfoIds tells them apart. It also counts as the first, and the deep one below waits for
    // the second.
    const std::string plain = ClickFor<to_client::ReqDeepReboot>("reboot_btn");
    EXPECT_EQ(plain.find("depthInfoIds"), std::string::npos);
    HearEverything();

    client.Send(to_viewer::DeepReboot{data});
    ui.Wait("deep_page");
    ui.SaveShot("play-reboot-deep");
    // The data must come back exactly as it was sent, character for character.
    EXPECT_EQ(ClickFor<to_client::ReqDeepReboot>("deep_reboot_btn", 2), data);
    WaitForExit();
}

TEST_F(PlayToolbar, MayBeClosedWhileItAsksToRestart) {
    // With this status the box shows speed_page instead of deep_page. The deep button is there
    // too, although the data holds a receipt and no ids.
    params.speedBindStatus = 2;
    Play();
    client.Send(to_viewer::DeepReboot{R"({"migrationReceipt":"r"})"});
    ui.Wait("speed_page");
    ui.Wait("deep_reboot_btn");
    ui.SaveShot("play-reboot-speed");
    // The close is posted, which returns at once and does not wait for a window that has its
    // question open.
    PostMessageW(client.ViewerWindow(), WM_CLOSE, 0, 0);
    WaitForExit();
    EXPECT_TRUE(client.Heard<to_client::ReqDeepReboot>().empty());
}

TEST_F(PlayToolbar, AFactoryResetIsAskedFirst) {
    Play();
    ui.Click("btn_more_bar");
    ui.Click("btn_factory_reset");
    ui.Wait("text=清除云手机内所有数据");
    ui.SaveShot("play-factory-reset");
    ui.Click("cancel_button");
    // Cancelling sends nothing that could be waited for. Once the later clipboard message is in, a
    // reset sent by mistake would have been heard, so the empty list means something.
    HearEverything();
    EXPECT_TRUE(client.Heard<to_client::Reset>().empty());

    ui.Click("btn_factory_reset");
    ClickFor<to_client::Reset>("yes_button");

    ui.Click("btn_factory_reset");
    ui.Wait("yes_button");
    // Closing the window with the question open must not count as a yes: the total stays at the
    // one reset confirmed above.
    PostMessageW(client.ViewerWindow(), WM_CLOSE, 0, 0);
    WaitForExit();
    EXPECT_EQ(client.Heard<to_client::Reset>().size(), 1u);
}

TEST_F(PlayToolbar, SwitchesDevicesAndRecoversFromEveryRefusal) {
    sim::Phone next("PAD0002");
    Play();
    ui.Wait("tip=暂未设置快捷键");
    client.Send(to_viewer::HotKeyInfo{R"({"hotkeyDevFront":"F1","hotKeyDevNext":"F2"})"});
    // Finding the button by its new tip shows that the hot keys have arrived. The request carries
    // 1 for the device before and 0 for the one after.
    EXPECT_EQ(ClickFor<to_client::ReqNextPadInfo>("tip=快捷键：F1"), 1);
    ui.WaitEnabled("btn_front_dev", false);
    // Each toast stands for two seconds, which a look on a loaded machine may outlast.
    const driver::Sighting first(ui, "text=当前已是第一台");
    client.Send(to_viewer::NextPadInfo{"-1"});
    first.Wait();
    ui.SaveShot("play-toast");

    EXPECT_EQ(ClickFor<to_client::ReqNextPadInfo>("btn_next_dev", 2), 0);
    // The neighbour is named but the data for switching to it is damaged. The second login at the
    // first phone shows that the viewer falls back to the device it had.
    client.Send(to_viewer::NextPadInfo{"PAD0002"});
    client.Send(to_viewer::SwitchDev{"{damaged"});
    WaitForInput(phone, "login", 2);

    // This request can be made only if the failed switch has left the button working. Good data
    // follows this time, and the title and picture change to the second phone.
    ClickFor<to_client::ReqNextPadInfo>("btn_next_dev", 3);
    client.Send(to_viewer::NextPadInfo{"PAD0002"});
    client.SwitchTo(client.ParamsFor(next));
    ui.WaitText("lab_padCode", "(PAD0002)");
    WaitForPicture();

    ClickFor<to_client::ReqNextPadInfo>("btn_next_dev", 4);
    const driver::Sighting last(ui, "text=当前已是最后一台");
    client.Send(to_viewer::NextPadInfo{"-1"});
    last.Wait();
    CloseViewer();
    ActAsUser();
    // The window's place is noted under the code of the device it ended on, not the one it was
    // opened with.
    EXPECT_EQ(prefs::Get(prefs::kPlaceWritten, "PAD0002"), "true");
}

TEST_F(PlayToolbar, ANeighbourThatIsNoLongerAwaitedStopsNothing) {
    Play();
    // As one that comes after the window has given up waiting.
    client.Send(to_viewer::NextPadInfo{"PAD0002"});
    // The unasked answer must neither drop the connection nor leave the button disabled.
    RequireSameConnection(phone);
    ui.WaitEnabled("btn_next_dev");
}

TEST_F(PlayToolbar, AWindowThatRecordsDoesNotSwitch) {
    params.bShowRecord = 1;
    Play();
    ui.WaitEnabled("btn_next_dev", false);
    const driver::Sighting refused(ui, "text=宏方案中不可使用");
    // The button is disabled, so the request to switch is posted straight to the window, a way
    // that does not pass through the button.
    PostMessageW(client.ViewerWindow(), WM_PW_SWITCH_DEV, 0, 0);
    refused.Wait();
    ui.SaveShot("play-record-bar");
    HearEverything();
    EXPECT_TRUE(client.Heard<to_client::ReqNextPadInfo>().empty());
}

TEST_F(PlayToolbar, AScreenshotCountsDownAndPointsToItsFolderOnce) {
    SetSetting(prefs::kToolBar, "3,4,5");
    Play();
    EXPECT_EQ(ClickFor<to_client::ScreenShot>("btn_shutcut"), 0);
    // The button stays disabled from the click until the message that the picture is saved, which
    // is sent below.
    ui.WaitEnabled("btn_shutcut", false);
    client.Send(to_viewer::ShowShutcutWaiting{});
    // The folder's tip stands for three seconds, which a look on a loaded machine may outlast.
    const driver::Driver tip = ui.InWindow("ToolTipsUI");
    const driver::Sighting pointed(tip, "text=截图已保存");
    client.Send(to_viewer::UpdateDirImg{0});
    pointed.Wait();
    ui.SaveShot("play-screenshot");
    ui.WaitEnabled("btn_shutcut");
    tip.WaitNoWindow();

    // A 3 takes the folder button's selection away and a 0 gives it back. Waiting for both changes
    // shows that the second 0 has been handled before the tip is found missing.
    client.Send(to_viewer::UpdateDirImg{3});
    ui.WaitSelected("btn_shutcut_image_dir", false);
    client.Send(to_viewer::UpdateDirImg{0});
    ui.WaitSelected("btn_shutcut_image_dir");
    EXPECT_FALSE(ui.Has("text=截图已保存"));
}

TEST_F(PlayToolbar, OpensTheFolderOfTheDevicesScreenshots) {
    params.padName = "一号/机?";
    const std::string folder = base::ShotFolder(*params.externalUserId, params.padName, params.padCode);
    // The slash and the question mark cannot stand in a folder name and are dropped, so the
    // device's name becomes 一号机, with its code added.
    ASSERT_TRUE(folder.ends_with("\\一号机_PAD0001\\"));
    ASSERT_TRUE(base::EnsureFolder(folder));
    Play();
    ui.Click("btn_more_bar");
    ui.Click("btn_shutcut_image_dir");
    HWND explorer = nullptr;
    Require([&] { return (explorer = FindWindowW(nullptr, L"一号机_PAD0001")) != nullptr; }, "the file manager");
    // Closed, and not killed with the viewer's programs: the shell would wait for a killed one the next time.
    DWORD pid = 0;
    GetWindowThreadProcessId(explorer, &pid);
    // The process is opened before its window is told to close. The handle keeps the process
    // object, so the wait still works if it ends at once, which a number looked up later would not
    // ensure.
    const base::UniqueHandle manager(OpenProcess(SYNCHRONIZE, FALSE, pid));
    PostMessageW(explorer, WM_CLOSE, 0, 0);
    EXPECT_EQ(
        WaitForSingleObject(manager.get(), static_cast<DWORD>(std::chrono::milliseconds(test::kPatience).count())),
        WAIT_OBJECT_0);
}

TEST_F(PlayToolbar, AutomaticQualitySurvivesTheNextGrant) {
    const auto waitForLevel = [this](const char* member, const Json::Value& value) {
        Require(
            [&] {
                // The levels are read anew on each try and the last one is compared, since earlier
                // ones stay in the list. WaitForInput has waited for at least one, so the index
                // does not run below zero.
                const Json::Value levels = WaitForInput(phone, "level");
                return levels[levels.size() - 1][member] == value;
            },
            member);
    };
    const driver::Driver chooser = driver::Driver().InWindow("CSetqualityUI");
    SetSetting(prefs::kQuality, prefs::Quality::Normal);
    Play();
    ui.WaitText("quality_btn", "普通");
    ui.Click("quality_btn");
    chooser.WaitSelected("normal_option");
    ui.SaveShot("play-quality");
    // The same button closes the chooser when it is open, so each click waits for the window's
    // state before the next one is made.
    ui.Click("quality_btn");
    chooser.WaitNoWindow();
    ui.Click("quality_btn");
    chooser.WaitWindow();
    // A press on the button that ends elsewhere closes it too, and leaves the next click to open it.
    ui.MouseDown("quality_btn");
    ui.MouseMove("home");
    ui.MouseUp();
    chooser.WaitNoWindow();
    ui.Click("quality_btn");
    chooser.WaitWindow();
    // This click closes the chooser and also reaches the phone as a home key, which is counted
    // further down.
    ui.Click("home");
    chooser.WaitNoWindow();

    ui.Click("quality_btn");
    chooser.Click("hd_option");
    waitForLevel("level", 1);
    ui.Click("quality_btn");
    chooser.Click("auto_option");
    ui.WaitText("quality_btn", "自动");
    waitForLevel("automatic", true);
    // The choice is stored as Automatic itself, not as the level that was in use.
    EXPECT_EQ(prefs::Get(prefs::kChosenQuality), static_cast<int>(prefs::Quality::Automatic));

    Steer(phone, R"({"kind":"disconnect","code":196614})");
    // After this disconnect the test has to click to reconnect.
    ui.Click("reconnect");
    WaitForPicture();
    ui.Press("a");
    // The 172 is the click on home that closed the chooser. The press that merely ended over home
    // sent no key.
    EXPECT_EQ(WaitForKeys(3), "3:172 1:30 2:30");
    waitForLevel("automatic", true);
}

TEST_F(PlayToolbar, AnIosDeviceTakesAHiddenTextWhole) {
    params.padType = "IOS";
    params.padGrade = "5";
    Play();
    EXPECT_FALSE(ui.Has("back_btn") || ui.Has("btn_volume_add") || ui.Has("btn_more_bar"));
    const RECT window = WindowRect();
    const RECT mode = ui.Wait("btn_mode").rect;
    EXPECT_EQ(mode.left, window.left);
    EXPECT_EQ(mode.bottom, window.bottom);
    ui.SaveShot("play-mode");
    ui.Click("task_btn");
    ui.Click("btn_text_input");
    // The starting values differ from the expected ones, so a call that left them untouched could
    // not pass.
    COLORREF key = 1;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(ui.InWindow("CTextInputUI").WaitWindow().handle, &key, &alpha, &flags));
    EXPECT_EQ(key, RGB(0, 0, 0));
    EXPECT_EQ(alpha, 255);
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA));
    ui.Click("btn_ok");
    ui.Wait("text=请先输入内容");
    ui.Click("yes_button");

    ui.Type("edit_text_input", "a密x");
    ui.Click("opt_hide");
    // Traced through: "a密x" with "b" is "a密xb", left puts the caret before "b", backspace takes
    // out "x", and "码*" makes "a密码*b". The box shows five stars for these five characters. The
    // typed star must come through as a star, so the text cannot be rebuilt from what the box
    // shows.
    ui.TypeText("b");
    ui.Press("left");
    ui.Press("backspace");
    ui.TypeText("码*");
    ui.WaitText("edit_text_input", "*****");
    ui.SaveShot("play-text-input");
    ui.Click("btn_ok");
    EXPECT_EQ(WaitForInput(phone, "clipboard")[0]["text"], "a密码*b");
    ui.WaitText("edit_text_input", "");

    for (const char* button : {"btn_arr_left", "btn_arr_right", "btn_enter", "btn_delete"})
        ui.Click(button);
    // Five clicks give six keys because the task button sends 172 twice on this device. The rest
    // are left 174, right 175, enter 173 and delete 127.
    EXPECT_EQ(WaitForKeys(6), "3:172 3:172 3:174 3:175 3:173 3:127");
    ui.Click("btn_close1");
    ui.InWindow("CTextInputUI").WaitNoWindow();
}

TEST_F(PlayToolbar, TheTitleBarCopiesPinsAndDrags) {
    Play();
    const RECT before = WindowRect();
    ui.Drag("lab_padName", POINT{before.left + 200, before.top + 60});
    // The window moves by less than 200, since it is held by the label and not by its left edge.
    // Held 80 from the edge, it would move 120.
    Require([&] { return WindowRect().left > before.left + 100; }, "the window to follow");
    ui.Click("top_btn");
    EXPECT_EQ(WaitForReport("padxfcdialog_fix_click")["result"], "on");
    EXPECT_TRUE(GetWindowLongW(client.ViewerWindow(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_FALSE(ui.Has("text=已成功复制云号至剪贴板"));

    // The desktop's clipboard outlives a test.
    ASSERT_TRUE(util::ClipBoard::SetClipBoardText(nullptr, "-"));
    const driver::Sighting copied(ui, "text=已成功复制云号至剪贴板");
    ui.Click("lab_padCode");
    copied.Wait();
    EXPECT_EQ(util::ClipBoard::GetClipBoardText(nullptr), "PAD0001");

    ui.Click("max_btn");
    WaitForReport("padxfcdialog_enlarge_click");
    // With the window enlarged, the tools are looked for at the right end of the screen's top edge
    // and the title's buttons at its middle. Pixels count from 0, so a screen 1920 wide ends at
    // 1919.
    ui.Hover(POINT{GetSystemMetrics(SM_CXSCREEN) - 1, 0});
    ui.Wait("btn_shutcut");
    ui.SaveShot("play-all-tools");
    ui.Hover(POINT{GetSystemMetrics(SM_CXSCREEN) / 2, 0});
    ui.Click("tip=取消置顶");
    EXPECT_EQ(WaitForReport("padxfcdialog_fix_click", 2)["result"], "off");
    ui.Click("max_btn2");
    EXPECT_TRUE(WaitFor([&] { return !driver::IsOrOwnsTopMost(client.ViewerWindow()); }))
        << driver::DescribeTopMost(client.ViewerWindow());
    ui.Click("min_btn");
    Require([&] { return IsIconic(client.ViewerWindow()); }, "the window to be minimised");
}

TEST_F(PlayToolbar, TheCoverFollowsThePictureAndLeavesTheBarsFree) {
    params.controlSource = "paas";
    // Without a session the window stays at connecting, so the cover remains. That is why Open is
    // used here and not Play.
    params.sessionId.clear();
    Open();
    const driver::Driver cover = ui.InWindow("PopVersionNewUI");
    cover.Wait("text=连接中请稍后");
    ui.SaveShot("play-cover");
    SetWindowPos(client.ViewerWindow(), nullptr, 100, 100, 500, 600, SWP_NOZORDER);
    Require(
        [&] {
            // Both rectangles are read again on each try, because cover and picture may still be
            // moving. Being equal to the picture's rectangle, the cover leaves the bars clear.
            const RECT rects[] = {cover.WaitWindow().rect, ui.Wait("video").rect};
            return EqualRect(&rects[0], &rects[1]);
        },
        "the cover to follow");
    // The title bar's own button is clicked here while the cover is still up.
    CloseViewer();
}

TEST_F(PlayToolbar, ComesBackWhereAndHowItWasClosed) {
    SetSetting(prefs::kScreen, prefs::StartScreen::Landscape);
    Open();
    MoreBar().WaitWindow();
    WaitForPicture(3);
    ui.SaveShot("play-landscape");
    SetWindowPos(client.ViewerWindow(), nullptr, 101, 203, 701, 451, SWP_NOZORDER);
    MoreBar().WaitNoWindow();
    // Hiding the right bar takes 36 off the width, 701 to 665, and leaves the height alone.
    ui.Click("btn_extend");
    WaitForSize(665, 451);
    CloseViewer();

    Open();
    // The size without the bar is what must come back, at the same place and with the bar still
    // hidden.
    WaitForSize(665, 451);
    EXPECT_EQ(WindowRect().left, 101);
    EXPECT_EQ(WindowRect().top, 203);
    EXPECT_FALSE(ui.Has("vlay_right_bar"));
}

// Under X a window comes to the front on the screen only when nothing visible lies above it in Wine's order, and
// a window's own pop-ups always do.
TEST_F(PlayToolbar, ComesToTheFrontWithItsMoreBarOpen) {
    Play();
    ui.Click("btn_more_bar");
    MoreBar().WaitWindow();

    const RECT viewer = WindowRect();
    // The cover reaches 20 pixels past the viewer on each side, so a viewer of 384 by 704 gets a
    // cover of 424 by 744.
    const HWND cover =
        CreateWindowExW(0, L"Static", L"cover", WS_OVERLAPPEDWINDOW | WS_VISIBLE, viewer.left - 20, viewer.top - 20,
                        driver::Width(viewer) + 40, driver::Height(viewer) + 40, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(cover);
    SetForegroundWindow(cover);
    Require([&] { return !ReadPhoneOnScreen(ui.Wait("video").rect); }, "the viewer to be covered");

    // The asynchronous flag hands the move to the viewer's thread, so the test does not wait for
    // it here.
    SetWindowPos(client.ViewerWindow(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_ASYNCWINDOWPOS);
    SetForegroundWindow(client.ViewerWindow());
    WaitForPicture();
    // Its pop-ups come back, also after a raise that leaves it where it is.
    const HWND moreBar = MoreBar().WaitWindow().handle;
    Require([&] { return IsWindowVisible(moreBar) != FALSE; }, "the more bar to come back");
    // The viewer is on top already, so these raises change nothing in its place. Without the
    // asynchronous flag each call returns after the viewer has handled it, which is why visibility
    // is checked at once, without a wait.
    for (int again = 0; again < 3; ++again)
        SetWindowPos(client.ViewerWindow(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(IsWindowVisible(moreBar));
    MoreBar().Click("btn_shake");
    EXPECT_EQ(WaitForInput(phone, "accelerometer", 4).size(), 4u);
    DestroyWindow(cover);
}
