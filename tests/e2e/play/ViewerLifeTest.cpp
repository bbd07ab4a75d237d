/*
 * Runs PadViewer.exe as its own process between a test client and simulated phones, and checks
 * what each of them sees. A test first settles the parameters, stored settings and phone
 * behaviour, because the viewer is started from them, and only then starts it. After that it acts
 * as the client through messages, as the user through the window, or as the phone through steered
 * events. Effects cross process borders and arrive late, so they are mostly waited for rather than
 * read once.
 */
#include "play/ViewerTest.h"

#include "base/Files.h"
#include "base/Path.h"
#include "channel/StoredPlaces.h"
#include "channel/ViewerStart.h"
#include "channel/WindowMessages.h"
#include "support/Processes.h"

using namespace test;

using PlayViewer = ViewerTest;

TEST_F(PlayViewer, EndsAtOnceWithoutParameters) {
    const auto viewer = base::StartProcess(base::ProgramFolder() + "PadViewer.exe", {"[1]", "not json"});
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->Wait(kPatience), 0u);
    const std::string folder = util::Path::GetLogPath();
    // An exit code of 0 says little by itself, so the log has to show that the viewer reached its
    // own way out. at(0) throws if the folder holds no log at all.
    EXPECT_NE(base::ReadTextFile(folder + base::ListFiles(folder).at(0))->find("exits..."), std::string::npos);
}

TEST_F(PlayViewer, NamesAMissingUserAndPlaysOn) {
    params.strUserAccount.reset();
    // Started directly instead of through Play(), as the box has to be answered before a picture
    // can be waited for.
    client.Start(params);
    ui.Wait("text=播放失败,用户信息为空");
    ui.Click("yes_button");
    WaitForPicture();
}

// A phone that notes the session of every player that comes to it.
struct DoorPhone {
    // Declared before the phone, whose callback writes here: members are destroyed in reverse
    // order, so the phone goes first and cannot call into a list that is gone. The callback also
    // holds this, so a DoorPhone must stay where it was built.
    base::Guarded<std::vector<std::string>> sessions;
    sim::Phone phone{"PAD0003", [this](const std::string&, const std::string& session) {
                         sessions.Lock()->push_back(session);
                         return 0;
                     }};
};

TEST_F(PlayViewer, TakesItsSessionsFromTheMailboxAndNotFromItsCommandLine) {
    DoorPhone door;
    params = client.ParamsFor(door.phone);
    // Differs from kSession, so the exact comparison below tells which of the two reached the
    // phone.
    params.sessionId = "device-session";
    Play();
    EXPECT_EQ(door.sessions.Snapshot(), std::vector<std::string>{StandInClient::kSession});

    std::vector<std::string> lines;
    for (const HostProcess& process : HostCommandLines()) {
        if (process.commandLine.starts_with(base::ProgramFolder() + "PadViewer.exe"))
            lines.push_back(process.commandLine);
    }
    ASSERT_EQ(lines.size(), 1u);
    // Shows that a real command line was read; on an empty one the searches below would pass
    // without proving anything.
    EXPECT_NE(lines[0].find("PAD0003"), std::string::npos) << lines[0];
    for (const char* secret : {StandInClient::kSession, "device-session", "controlList"})
        EXPECT_EQ(lines[0].find(secret), std::string::npos) << secret;
}

TEST_F(PlayViewer, RefusesToPlayWithoutItsSessions) {
    DoorPhone door;
    params = client.ParamsFor(door.phone);
    client.Start(params, StandInClient::Secrets::Withheld);
    ui = driver::Driver().InProcess(client.Viewer().Id());
    ui.Wait("text=播放失败,SessionId为空");
    ui.Click("yes_button");
    // A second box follows the first, and the viewer exits only after both are answered.
    ui.Wait("text=播放失败");
    ui.Click("yes_button");
    WaitForExit();
    EXPECT_TRUE(door.sessions.Snapshot().empty());
}

TEST_F(PlayViewer, StopsWaitingForItsSessionsWhenTheClientGoes) {
    client.Start(params, StandInClient::Secrets::Withheld);
    client.CloseMainWindow();
    EXPECT_EQ(client.Viewer().Wait(kPatience), 0u);
    // The viewer left while still waiting, before it had announced a window to the client.
    EXPECT_TRUE(client.Heard<to_client::WndCreate>().empty());
}

TEST_F(PlayViewer, ClosedUnderAnOpenBoxStillTellsTheClientWhy) {
    Play();
    Steer(phone, R"({"kind":"controlTime","seconds":0})");
    ui.Wait("text=剩余控制时间不足");
    // Posted, not sent, so the test does not block on a window that has a box open. The 102 in
    // wParam has to come back as the exit code.
    PostMessageW(client.ViewerWindow(), WM_CLOSE, 102, 0);
    EXPECT_EQ(WaitForExit(), 102);
}

TEST_F(PlayViewer, EndsWithTheClientsMainWindow) {
    Play();
    Steer(phone, R"({"kind":"forceControl"})");
    ui.Wait("text=是否请求强制控制");
    client.CloseMainWindow();
    WaitForExit();
}

TEST_F(PlayViewer, HandsTheClientsToolsToThePhone) {
    Play();
    client.Send(to_viewer::Video{{1, std::string(100'000, 'v')}});
    client.Send(to_viewer::Audio{{2, "sound"}});
    // The phone gets the longitude first, so values[0] is 1.5. Both numbers are exact in binary,
    // which makes the equality check sound.
    client.Send(to_viewer::InputLocation{{.latitude = 2.5f, .longitude = 1.5f}});
    // The empty text must not be passed on: the first clipboard input the phone sees is the one
    // sent after it.
    client.Send(to_viewer::ClipboardText{""});
    client.Send(to_viewer::ClipboardText{"剪贴板"});
    EXPECT_EQ(WaitForInput(phone, "video")[0]["length"], 100'000);
    EXPECT_EQ(WaitForInput(phone, "audio")[0]["type"], 2);
    EXPECT_EQ(WaitForInput(phone, "location")[0]["values"][0].asFloat(), 1.5f);
    EXPECT_EQ(WaitForInput(phone, "clipboard")[0]["text"], "剪贴板");
}

TEST_F(PlayViewer, SwitchesToAnotherDeviceWithItsChannelAndRotation) {
    sim::Phone next("PAD0002");
    // Turned before the switch, so the viewer meets a phone already on its side and takes 704 by
    // 384, the upright 384 by 704 with its sides swapped.
    Steer(next, R"({"kind":"rotate","rotation":1})");
    Play();
    client.SwitchTo(client.ParamsFor(next));
    WaitForMessage<to_client::RemoveMemoryMap>();
    ui.WaitText("lab_padCode", "(PAD0002)");
    WaitForSize(704, 384);
    WaitForPicture();
    WaitForPosted({WM_PC_PLAYER_CONNECTED, 102, 0});

    client.Send(to_viewer::ClipboardText{"next"});
    WaitForInput(next, "clipboard");
    Require([&] { return phone.ViewerCount() == 0; }, "the first phone to be left");
}

// The client may open the former device again at once, and what it puts into that device's mailboxes then is the
// next viewer's: here its sessions, written right behind the switch.
TEST_F(PlayViewer, LeavesItsFormerMailboxesToTheNextViewerOnceItSwitches) {
    sim::Phone next("PAD0002");
    Play();
    client.SwitchTo(client.ParamsFor(next));
    client.SendTo(phone.PadCode(), to_viewer::PlaySecrets{R"({"strSessionId":"next-viewer"})"});
    // The switch has to be complete before the mailbox is examined, or a viewer that empties it
    // late would go unnoticed.
    WaitForMessage<to_client::RemoveMemoryMap>();
    ui.WaitText("lab_padCode", "(PAD0002)");

    channel::PlayParamMap taken;
    ASSERT_TRUE(channel::TakePlaySecrets(phone.PadCode(), taken, kPatience, [] { return true; }));
    EXPECT_EQ(taken, (channel::PlayParamMap{{"strSessionId", "next-viewer"}}));
}

TEST_F(PlayViewer, FullScreenBarsHideAndComeBackAtTheEdges) {
    Play();
    const int width = GetSystemMetrics(SM_CXSCREEN);
    ui.DoubleClick(driver::Target("title_min").At(0.02, 0.5).In("main_play"));
    WaitForSize(width, GetSystemMetrics(SM_CYSCREEN));
    ui.WaitGone("vlay_right_bar");
    ui.WaitGone("topbar");
    WaitForPicture();

    // The top right corner touches both edges, so one hover brings back both bars. Pixels count
    // from 0, hence width - 1.
    ui.Hover(POINT{width - 1, 0});
    ui.Wait("vlay_right_bar");
    ui.Wait("topbar");
    ui.SaveShot("play-full-screen");
    ui.DoubleClick("topbar");
    WaitForSize(384, 704);
    WaitForPicture();
}

TEST_F(PlayViewer, FoldingTheToolbarKeepsThePicturesSize) {
    SetSetting(prefs::kScreen, prefs::StartScreen::Landscape);
    SetSetting(prefs::kMoreBar, 0);
    Open();
    WaitForSize(664, 424);
    WaitForPicture(3);
    ui.Click("btn_extend");
    // Folding takes 36 off the width, 664 to 628, and nothing off the height. The picture keeps
    // 620, which is 628 less 8, or 664 less 36 and 8.
    WaitForSize(628, 424);
    ui.WaitGone("vlay_right_bar");
    EXPECT_EQ(driver::Width(ui.Wait("video").rect), 620);
    EXPECT_EQ(WaitForMessage<to_client::RightBarState>(2), 0);
}

// The client and its viewers keep the user's settings in the same files, each reading what the other wrote.
TEST_F(PlayViewer, OpensAsTheClientsSettingsSayAndLeavesItsPlaceToTheClient) {
    SetSetting(prefs::kScreen, prefs::StartScreen::Landscape);
    SetSetting(prefs::kPos, prefs::OpenPlace::WhereItWas);
    Open();
    WaitForSize(664, 424);
    SetWindowPos(client.ViewerWindow(), nullptr, 120, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Require([&] { return WindowRect().left == 120; }, "the window's move");
    ui.Click("close_btn");
    // The place is read only after the process has ended, so whatever it writes on closing is
    // already in the file.
    WaitForExit();
    EXPECT_EQ(channel::ReadWndPlace("PAD0001"),
              (channel::StoredPlace{120, 80, 664, 424, channel::StoredScreen::Landscape}));
}

TEST_F(PlayViewer, TheClientMayArrangeItSmallerThanTheUserCould) {
    Play();
    const HWND window = client.ViewerWindow();
    SetWindowPos(window, nullptr, 100, 100, 180, 300, SWP_NOZORDER);
    // Outside an arrangement the viewer enforces its own minimum: 180 by 300 was asked for, 244 by
    // 399 results.
    WaitForSize(244, 399);
    ui.SaveShot("play-smallest");
    // Sent, so the viewer has handled it before the resize below; the same 180 by 300 is then
    // accepted and outlasts the end of the arrangement.
    SendMessageW(window, WM_PW_ARRANGE_BEGIN, 0, 0);
    SetWindowPos(window, nullptr, 100, 100, 180, 300, SWP_NOZORDER);
    PostMessageW(window, WM_PW_ARRANGE_END, 0, 0);
    WaitForSize(180, 300);
    WaitForPicture();
}

TEST_F(PlayViewer, ABasicIosDeviceCountsDownFirst) {
    params.padType = "IOS";
    Open();
    WaitForPosted({WM_PC_PLAY_LOADING, 0, 0});
    client.Send(to_viewer::LoadingImage{base::ProgramFolder() + "Skin\\Brand\\wallpaper.png"});
    WaitForMessage<to_client::LoadingProgress>(2);
    ui.SaveShot("play-countdown");
    ui.WaitGone("vlay_ad_show");
    // Counted once the countdown has gone from the window, so a report too many would show as well
    // as one missing.
    EXPECT_EQ(client.Heard<to_client::LoadingProgress>().size(), 3u);
    EXPECT_TRUE(IsWindowEnabled(client.ViewerWindow()));
    ui.WaitEnabled("max_btn");
    WaitForPicture();
}
