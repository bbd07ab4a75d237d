/*
 * Sends real mouse, keyboard and clipboard input to the viewer window and compares it with what
 * the simulated phone records. Touches are given as fractions of the picture and expected in the
 * phone's own 720 by 1280 pixels, whichever way the window stands. After a turn or a new size, a
 * test has to wait for the size and the picture before it taps, or the tap would be mapped by the
 * old layout.
 */
#include "play/ViewerTest.h"

#include "base/ClipBoard.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Path.h"
#include "channel/StoredPlaces.h"

using namespace test;
using channel::to_client::ScreenDirectState;
using driver::Target;

namespace {

class PlayInput : public ViewerTest {
protected:
    // Clicks at fractions of the picture, and expects a down near that point of the phone and then an up.
    void ExpectTap(double across, double down, int x, int y) {
        // The phone's record grows through the whole test, so only entries after this count belong
        // to the click.
        const unsigned before = phone.Input("touch").size();
        ui.Click(Target("video").At(across, down));
        const Json::Value touches = WaitForInput(phone, "touch", before + 2);
        // Exactly two more, so a stray move between down and up fails as well.
        ASSERT_EQ(touches.size(), before + 2);
        EXPECT_EQ(touches[before]["action"], 0);
        // A window pixel covers about two of the phone's at the default size, hence the few pixels
        // of tolerance.
        EXPECT_NEAR(touches[before]["points"][0][0].asInt(), x, 4);
        EXPECT_NEAR(touches[before]["points"][0][1].asInt(), y, 4);
        EXPECT_EQ(touches[before + 1]["action"], 1);
        EXPECT_EQ(touches[before + 1]["points"].size(), 0u);
    }

    Json::Value WaitForTouchUp() {
        Json::Value touches;
        // The check for an empty list must come first, as size() - 1 would wrap round on it. The
        // list returned is the same one that passed the check.
        Require([&] { return !(touches = phone.Input("touch")).empty() && touches[touches.size() - 1]["action"] == 1; },
                "the finger to lift");
        return touches;
    }
};

} // namespace

TEST_F(PlayInput, ATouchLandsUnderTheCursorInEveryRotationAndSize) {
    Play();
    WaitForSize(384, 704);
    ui.SaveShot("play-portrait");
    ExpectTap(0.5, 0.5, 360, 640);
    ExpectTap(0.25, 0.1, 180, 128);

    const struct {
        // The tap lies 0.25 across and 0.1 down. Rotation 1 gives x = 0.9 * 720 = 648 and y = 0.25
        // * 1280 = 320; rotation 2 gives 0.75 * 720 = 540 and 0.9 * 1280 = 1152; rotation 3 gives
        // 0.1 * 720 = 72 and 0.75 * 1280 = 960.
        int rotation, width, height, x, y;
    } turns[] = {{1, 704, 384, 648, 320}, {2, 384, 704, 540, 1152}, {3, 704, 384, 72, 960}};
    for (const auto& [rotation, width, height, x, y] : turns) {
        Steer(phone, base::Format(R"({"kind":"rotate","rotation":%d})", rotation));
        WaitForSize(width, height);
        WaitForPicture();
        ExpectTap(0.25, 0.1, x, y);
    }
    ui.SaveShot("play-landscape");

    SetWindowPos(client.ViewerWindow(), nullptr, 100, 100, 1000, 600, SWP_NOZORDER);
    WaitForPicture();
    // The phone still stands in rotation 3, so the same fractions must give the same point at any
    // window size.
    ExpectTap(0.25, 0.1, 72, 960);

    ui.Click("max_btn");
    WaitForSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    WaitForPicture();
    ExpectTap(0.25, 0.1, 72, 960);
    ui.Press("esc");
    WaitForSize(1000, 600);
    WaitForPicture();
    ExpectTap(0.25, 0.1, 72, 960);
}

TEST_F(PlayInput, TurnsWhileMinimisedShowOnceTheWindowIsBack) {
    Play();
    WaitForSize(384, 704);
    const HWND viewer = client.ViewerWindow();
    // Not the default size, which a window that forgot its own would also get.
    SetWindowPos(viewer, nullptr, 300, 100, 420, 760, SWP_NOZORDER);
    WaitForSize(420, 760);
    const struct {
        int rotation, width, height, x, y;
    } turns[] = {{1, 760, 420, 648, 320}, {0, 420, 760, 180, 128}, {1, 760, 420, 648, 320}};
    for (const auto& [rotation, width, height, x, y] : turns) {
        ShowWindow(viewer, SW_MINIMIZE);
        Require([&] { return IsIconic(viewer); }, "the window to be minimised");
        const size_t told = client.Heard<ScreenDirectState>().size();
        Steer(phone, base::Format(R"({"kind":"rotate","rotation":%d})", rotation));
        // A minimised window has no size or picture to wait for; the message to the client is the
        // sign that the turn was taken in before the window is restored.
        Require([&] { return client.Heard<ScreenDirectState>().size() > told; }, "the turn to be told");
        ShowWindow(viewer, SW_RESTORE);
        WaitForSize(width, height);
        WaitForPicture();
        ExpectTap(0.25, 0.1, x, y);
    }
    ui.SaveShot("play-turned-while-minimised");
}

// The window's shape, not the direction it last had, says whether a turn turns it: a place saved with the other
// direction, or a window drawn by the user into the other shape, comes out with the device's shape.
TEST_F(PlayInput, OnlyAWindowOfTheOtherShapeIsTurned) {
    ActAsUser();
    // A portrait size stored as landscape: a window that trusted the stored direction would come
    // out the wrong shape.
    ASSERT_TRUE(channel::SaveWndPlace("PAD0001", {200, 100, 384, 704, channel::StoredScreen::Landscape}));
    Play();
    WaitForSize(384, 704);

    const HWND viewer = client.ViewerWindow();
    SetWindowPos(viewer, nullptr, 200, 100, 760, 420, SWP_NOZORDER);
    WaitForSize(760, 420);
    const size_t told = client.Heard<ScreenDirectState>().size();
    Steer(phone, R"({"kind":"rotate","rotation":1})");
    // The size is right even before the turn, so without this wait the next check would pass too
    // early.
    Require([&] { return client.Heard<ScreenDirectState>().size() > told; }, "the turn to be told");
    WaitForSize(760, 420);
    WaitForPicture();
    ExpectTap(0.25, 0.1, 648, 320);
}

TEST_F(PlayInput, ATouchLandsUnderTheCursorAt150Percent) {
    // 144 is one and a half times the usual 96 dots per inch, so 384 by 704 becomes 576 by 1056.
    // It has to be set before the viewer starts.
    SetEnvironmentVariableW(L"TESSARUNE_DPI", L"144");
    Play();
    WaitForSize(576, 1056);
    ui.SaveShot("play-150");
    ExpectTap(0.5, 0.5, 360, 640);
    ExpectTap(0.9, 0.9, 648, 1152);
}

TEST_F(PlayInput, ADragOutOfTheWindowStaysOnTheScreenAndEnds) {
    Play();
    ui.Hover(Target("video").At(0.3, 0.3));
    ui.Drag("video", POINT{WindowRect().left - 100, WindowRect().top - 50});
    const Json::Value touches = WaitForTouchUp();
    ASSERT_GE(touches.size(), 3u);
    EXPECT_EQ(touches[0]["action"], 0) << "hovering is no touch";
    // The last entry is the lift, which has no points, so the finger's final place is in the one
    // before it. The drag ended outside the top left corner and is held at 0,0.
    const Json::Value& lastMove = touches[touches.size() - 2];
    EXPECT_EQ(lastMove["action"], 2);
    EXPECT_EQ(lastMove["points"][0][0], 0);
    EXPECT_EQ(lastMove["points"][0][1], 0);
}

TEST_F(PlayInput, ControlAndWheelPinch) {
    Play();
    ui.Activate();
    // In this order, because X tells a window that the pointer enters which keys are really down.
    ui.Hover("video");
    ui.KeyDown("ctrl");
    ui.Wheel("video", 1);
    const Json::Value touches = WaitForTouchUp();
    // Eight entries with two fingers and then the lift. The fingers stay centred on 360,640 while
    // their distance grows from 40 to 76.
    ASSERT_EQ(touches.size(), 9u);
    EXPECT_EQ(base::WriteJson(touches[0]["points"]), "[[340,640],[380,640]]");
    EXPECT_EQ(base::WriteJson(touches[7]["points"]), "[[322,640],[398,640]]");
}

TEST_F(PlayInput, KeysGoToThePhoneAndNeverToTheButtons) {
    Play();
    ui.Activate();
    for (const char* keys : {"a", "shift+a", "tab", "space"})
        ui.Press(keys);
    // Written as action:key, with 1 for down and 2 for up. Shift (42) must enclose the a (30), and
    // tab and space must arrive as keys instead of moving the focus or pressing a button.
    EXPECT_EQ(WaitForKeys(10), "1:30 2:30 1:42 1:30 2:30 2:42 1:15 2:15 1:57 2:57");
}

TEST_F(PlayInput, LosingTheFocusLetsGoOfKeysAndFinger) {
    Play();
    ui.MouseDown("video");
    ui.KeyDown("w");
    // The key must have reached the phone before the focus goes; neither it nor the mouse button
    // is released by the test, so the lifts can only come from the window.
    WaitForKeys(1);
    ShowWindow(client.ViewerWindow(), SW_MINIMIZE);
    EXPECT_TRUE(WaitForKeys(2).ends_with("2:17"));
    WaitForTouchUp();
}

TEST_F(PlayInput, TextAndClipboardTravelAsUtf8AndStayOutOfTheLog) {
    SetSetting(prefs::kInputLocal, true);
    // The desktop's clipboard outlives a test; the phone's text must be seen to arrive, after its field opened.
    ASSERT_TRUE(util::ClipBoard::SetClipBoardText(nullptr, "-"));
    Play();
    ui.Activate();
    Steer(phone, R"({"kind":"cursor","state":32767})");
    Steer(phone, R"({"kind":"clipboard","text":"来自手机 secret"})");
    Require([] { return util::ClipBoard::GetClipBoardText(nullptr) == "来自手机 secret"; }, "the phone's clipboard");

    ui.TypeText("云😀");
    ui.Press("a");
    const Json::Value typed = WaitForInput(phone, "text", 3);
    // Joined before comparing, so the emoji, two units in UTF-16, must arrive whole.
    EXPECT_EQ(typed[0]["text"].asString() + typed[1]["text"].asString() + typed[2]["text"].asString(), "云😀a");

    ui.Press("ctrl+v");
    EXPECT_EQ(WaitForInput(phone, "clipboard")[0]["text"], "来自手机 secret");
    EXPECT_EQ(WaitForReport("pastetoast_show")["type"], "one");

    Steer(phone, R"({"kind":"copyResult","result":1})");
    ui.Wait("copy_failed_layout");
    ui.SaveShot("play-paste-failed");

    PostMessageW(client.ViewerWindow(), WM_CLOSE, 0, 0);
    WaitForExit();
    std::string log;
    for (const std::string& name : base::ListFiles(util::Path::GetLogPath()))
        log += base::ReadTextFile(util::Path::GetLogPath() + name).value_or("");
    // Shows that the log was really found and read; otherwise the absence of the secret would
    // prove nothing.
    EXPECT_NE(log.find("BeginPlay"), std::string::npos);
    EXPECT_EQ(log.find("secret"), std::string::npos);
}

TEST_F(PlayInput, AMacroShutsTheUserOutButItsOwnInputArrives) {
    Play();
    client.Send(to_viewer::SetMacroMode{1});
    // The user's click and key come only after the window is seen to be shut, or they could slip
    // in before the macro mode.
    ui.WaitEnabled("main_play", false);
    ui.Click(driver::PointIn(WindowRect()));
    ui.Press("a");

    client.Send(to_viewer::MacroTouch{{0, 1, 11, 22, 0}});
    client.Send(to_viewer::MacroKey{{3, 158}});
    // The user's a was pressed earlier and would stand before 3:158; likewise the list of touches
    // below holds only the macro's.
    EXPECT_EQ(WaitForKeys(1), "3:158");
    EXPECT_EQ(base::WriteJson(WaitForInput(phone, "touch")), R"([{"action":0,"kind":"touch","points":[[11,22]]}])");

    PostMessageW(client.ViewerWindow(), WM_CLOSE, 0, 0);
    // Closing during a macro brings up a question instead of ending the window at once.
    ui.Wait("text=该设备正在运行宏操作中");
}
