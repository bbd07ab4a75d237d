#include "play/ViewerTest.h"

#include "base/CurrentUser.h"
#include "base/Handles.h"
#include "base/IniFile.h"
#include "base/Json.h"
#include "base/Path.h"
#include "driver/Desktop.h"
#include "driver/Report.h"
#include "driver/Sighting.h"
#include "e2e/Keyboard.h"

#include <algorithm>

using namespace test;
using driver::Target;

namespace {

// A list of one key: Q, touching one spot of the picture.
constexpr char kQ[] = R"([{"coordinates":[{"x":500,"y":250}],"key":81,"type":1}])";

class KeyMapping : public ViewerTest {
protected:
    static void SwitchMappingOnBeforeStart(const std::string& padCode) {
        base::SetCurrentUser({7, StandInClient::kAccount});
        ASSERT_TRUE(base::IniFile(util::Path::GetKeySettingIniPath()).SetText(padCode, "GameKeySetting", "1"));
    }

    driver::Driver Bar() const { return ui.InWindow("KeySettingWnd"); }

    void OpenEditor(const std::string& list) {
        const size_t asked = client.Heard<to_client::ReqListKeyMapping>().size();
        ui.Click("btn_key_setting");
        ui.InWindow("KeySwitchWnd").Click("btn_edit_key");
        WaitForMessage<to_client::ReqListKeyMapping>(asked + 1);
        client.Send(to_viewer::ListKeyMapping{list});
        Bar().Wait("btn_save");
    }

    // A new key, right-clicked onto the picture and named by a press.
    void PlaceKey(double across, double down, const char* key) {
        ui.RightClick(Target("video").At(across, down));
        // The title of a marker ends with its key's name: the new one's with nothing.
        PressInto(ui.InWindow("SingleKeyWnd "), key);
    }

    // The actions of the touches after the first `before`, and where the keyboard was.
    std::string WhatBecameOf(unsigned before) const {
        const Json::Value touches = phone.Input("touch");
        std::string told = "the phone's touches since:";
        for (unsigned i = before; i < touches.size(); ++i)
            told += " " + std::to_string(touches[i]["action"].asInt());
        GUITHREADINFO thread{.cbSize = sizeof(GUITHREADINFO)};
        GetGUIThreadInfo(GetWindowThreadProcessId(client.ViewerWindow(), nullptr), &thread);
        const auto name = [](HWND window) {
            return window ? driver::Summarise(driver::DescribeWindow(window)) : std::string("none");
        };
        return told + "; in front: " + name(GetForegroundWindow()) + "; the viewer's focus: " + name(thread.hwndFocus) +
               ", its active window: " + name(thread.hwndActive);
    }

    // With mapping on, a key that no list maps yet touches nothing and goes nowhere, so a press must wait for the
    // list to be in the window. The viewer reads its channel in order and passes the list to the window's queue
    // before it reads on: once the phone has the location sent after it, the list is ahead of any key pressed now.
    void GiveList(const std::string& list) {
        const unsigned before = phone.Input("location").size();
        client.Send(to_viewer::ListKeyMapping{list});
        client.Send(to_viewer::InputLocation{{.latitude = 1, .longitude = 1}});
        Require([&] { return phone.Input("location").size() > before; }, "the viewer to read past the key list");
    }

    // Plays with mapping switched on, and gives the window's first request this list.
    void PlayWithKeys(const std::string& list) {
        SwitchMappingOnBeforeStart(phone.PadCode());
        Play();
        WaitForMessage<to_client::ReqListKeyMapping>();
        GiveList(list);
    }

    // The touches that a press of the key makes, from its first down to the last touch before its up; and then up.
    Json::Value PressAndRelease(const std::string& key) {
        const unsigned before = phone.Input("touch").size();
        ui.Activate();
        ui.KeyDown(key);
        Json::Value touches;
        if (!WaitFor([&] {
                touches = phone.Input("touch");
                return touches.size() > before && touches[touches.size() - 1]["action"] == 0 &&
                       touches[touches.size() - 1]["points"].size() == 1;
            }))
            throw std::runtime_error("waited in vain for the key's touch: " + WhatBecameOf(before));
        const Json::Value held = touches[touches.size() - 1]["points"][0];
        ui.KeyUp(key);
        Require([&] { return phone.Input("touch")[phone.Input("touch").size() - 1]["action"] == 1; }, "the lift");
        return held;
    }
};

} // namespace

TEST_F(KeyMapping, PlacedKeysAreSavedAndTouchTheirSpotsInBothOrientations) {
    Play();
    OpenEditor("[]");
    ui.SaveShot("keymap-editor-empty");
    PlaceKey(0.25, 0.25, "q");
    Bar().Click("btn_add_cross");
    ui.InWindow("CrossKeyWnd").Wait("vlay_main");
    ui.SaveShot("keymap-editor");

    Bar().Click("btn_save");
    const std::string saved = WaitForMessage<to_client::ReqSaveKeyMapping>();
    const auto keys = base::ParseJson(saved);
    ASSERT_TRUE(keys && keys->isArray()) << saved;
    ASSERT_EQ(keys->size(), 5u) << saved;
    EXPECT_EQ(base::WriteJson((*keys)[0]["coordinates"][1]), R"({"x":500,"y":500})") << "the pad in the middle";
    EXPECT_EQ((*keys)[0]["key"], 'W');
    EXPECT_EQ((*keys)[4]["key"], 'Q');
    const driver::Sighting told(ui, "text=保存成功");
    client.Send(to_viewer::SaveKeyMapping{0});
    told.Wait();
    ui.WaitEnabled("btn_key_setting");

    // Another start of the window, which finds mapping on and asks for the saved keys.
    ui.Click("btn_key_setting");
    ui.InWindow("KeySwitchWnd").Click("btn_close_key");
    PostMessageW(client.ViewerWindow(), WM_CLOSE, 0, 0);
    WaitForExit();
    Play();
    WaitForMessage<to_client::ReqListKeyMapping>();
    GiveList(saved);

    // The phone's screen is 720 x 1280, and its top stays its top whichever way the window stands.
    const Json::Value portrait = PressAndRelease("w");
    EXPECT_NEAR(portrait[0].asInt(), 360, 8);
    EXPECT_LT(portrait[1].asInt(), 640 - 200) << "W pushes the pad up";
    const Json::Value q = PressAndRelease("q");
    EXPECT_NEAR(q[0].asInt(), 180, 8);
    EXPECT_NEAR(q[1].asInt(), 320, 8);

    Steer(phone, R"({"kind":"rotate","rotation":1})");
    Require([&] { return driver::Width(WindowRect()) > driver::Height(WindowRect()); }, "a landscape window");
    WaitForPicture();
    const Json::Value landscape = PressAndRelease("w");
    EXPECT_NEAR(landscape[0].asInt(), 360, 8);
    EXPECT_LT(landscape[1].asInt(), 640 - 200);
    const Json::Value turnedQ = PressAndRelease("q");
    EXPECT_NEAR(turnedQ[0].asInt(), 180, 8) << "the key lies on the same spot of the phone";
    EXPECT_NEAR(turnedQ[1].asInt(), 320, 8);
}

TEST_F(KeyMapping, TwoKeysOnOneKeyAreRefused) {
    Play();
    OpenEditor("[]");
    PlaceKey(0.3, 0.3, "q");
    // The toast stands for a second and a half, which placing the key may outlast.
    const driver::Sighting clash(ui, "text=键位与键位冲突，请修改");
    PlaceKey(0.6, 0.6, "q");
    clash.Wait();
    WaitForReport("padkeycrash_report");
    Bar().WaitEnabled("btn_save", false);
    ui.SaveShot("keymap-conflict");

    // Either key taken away ends the clash.
    ui.InWindow("SingleKeyWnd Q").Hover("vlay_main");
    ui.InWindow("SingleKeyWnd Q").Click(Target("vlay_main").At(0.85, 0.15));
    Bar().WaitEnabled("btn_save");

    // A button of the pad clashes like any key, and its own key comes back when renamed.
    Bar().Click("btn_add_cross");
    const driver::Driver pad = ui.InWindow("CrossKeyWnd");
    pad.DoubleClick(Target("vlay_main").At(0.8, 0.5));
    PressInto(pad, "q");
    Bar().WaitEnabled("btn_save", false);
    pad.DoubleClick(Target("vlay_main").At(0.8, 0.5));
    PressInto(pad, "d");
    Bar().WaitEnabled("btn_save");
    EXPECT_TRUE(client.Heard<to_client::ReqSaveKeyMapping>().empty());
}

TEST_F(KeyMapping, MarkersStayOnThePicture) {
    Play();
    OpenEditor("[]");
    PlaceKey(0.5, 0.5, "e");
    const RECT video = ui.Wait("video").rect;
    ui.InWindow("SingleKeyWnd E").Drag("vlay_main", POINT{video.left - 100, video.top - 100});
    Require(
        [&] {
            const RECT key = ui.InWindow("SingleKeyWnd E").Wait("vlay_main").rect;
            return key.left == video.left && key.top == video.top;
        },
        "the key in the picture's corner");

    Bar().Click("btn_add_cross");
    const driver::Driver pad = ui.InWindow("CrossKeyWnd");
    const RECT before = pad.Wait("vlay_main").rect;
    pad.Drag(POINT{before.right - 2, (before.top + before.bottom) / 2}, POINT{video.right + 300, before.top});
    Require(
        [&] {
            const RECT after = pad.Wait("vlay_main").rect;
            return driver::Width(after) > driver::Width(before) && driver::Width(after) == driver::Height(after) &&
                   after.right <= video.right;
        },
        "a larger pad, square and inside the picture");
    ui.SaveShot("keymap-markers-at-edges");

    // They go with the window, and stay on their spots of the phone when it turns.
    const auto keyNear = [&](const char* what, bool (*holds)(const RECT& key, const RECT& video)) {
        Require([&] { return holds(ui.InWindow("SingleKeyWnd E").Wait("vlay_main").rect, ui.Wait("video").rect); },
                what);
    };
    const RECT window = WindowRect();
    SetWindowPos(client.ViewerWindow(), nullptr, window.left + 60, window.top + 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    keyNear("the key in the moved picture's corner", [](const RECT& key, const RECT& video) {
        return std::abs(key.left - video.left) <= 2 && std::abs(key.top - video.top) <= 2;
    });
    Steer(phone, R"({"kind":"rotate","rotation":1})");
    Require([&] { return driver::Width(WindowRect()) > driver::Height(WindowRect()); }, "a landscape window");
    keyNear("the key at the phone's corner, now lower left", [](const RECT& key, const RECT& video) {
        return std::abs(key.left - video.left) <= 2 && std::abs(key.bottom - video.bottom) <= 2;
    });
    ui.SaveShot("keymap-editor-landscape");

    Bar().Click("btn_save");
    const auto keys = base::ParseJson(WaitForMessage<to_client::ReqSaveKeyMapping>());
    ASSERT_TRUE(keys && keys->size() == 5u);
    // The key's centre lies half a marker (20 pixels) from the picture's corner, and is kept in landscape terms.
    const Json::Value& centre = (*keys)[4]["coordinates"][0];
    EXPECT_NEAR(centre["x"].asInt(), 20.0 * 1000 / driver::Height(video), 2);
    EXPECT_NEAR(centre["y"].asInt(), 1000 - 20.0 * 1000 / driver::Width(video), 2);
}

// The editor's windows belong to the play window: one that comes above it covers them too, and they come back with it.
TEST_F(KeyMapping, TheEditorStaysWithItsWindowUnderAnother) {
    Play();
    OpenEditor("[]");
    PlaceKey(0.5, 0.5, "e");
    RECT key = ui.InWindow("SingleKeyWnd E").WaitWindow().rect;
    RECT bar = Bar().WaitWindow().rect;
    RECT over{};
    UnionRect(&over, &key, &bar);
    const RECT window = WindowRect();
    UnionRect(&over, &over, &window);
    InflateRect(&over, 20, 20);
    // Inside the round corners of each, which let through what lies beneath.
    InflateRect(&key, -4, -4);
    InflateRect(&bar, -8, -8);

    constexpr COLORREF kCoverColour = RGB(0x20, 0xC0, 0x40);
    constexpr driver::Rgb kCoverRgb = 0x20C040;
    const base::UniqueBrush brush(CreateSolidBrush(kCoverColour));
    const WNDCLASSW coverClass{
        .lpfnWndProc = DefWindowProcW, .hbrBackground = brush.get(), .lpszClassName = L"EditorCover"};
    RegisterClassW(&coverClass);
    const base::UniqueWindow cover(CreateWindowExW(0, coverClass.lpszClassName, L"cover", WS_POPUP | WS_VISIBLE,
                                                   over.left, over.top, driver::Width(over), driver::Height(over),
                                                   nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(cover);
    SetWindowPos(cover.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(cover.get());
    const auto shows = [&](const RECT& area, bool covered) {
        return WaitFor([&] {
            for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
                DispatchMessageW(&message);
            const driver::Screenshot seen(area);
            const size_t green = seen.Count(kCoverRgb, 8);
            return covered ? green == seen.Pixels().size() : green == 0;
        });
    };
    EXPECT_TRUE(shows(key, true));
    EXPECT_TRUE(shows(bar, true));
    driver::Driver().SaveShot("keymap-editor-covered");

    ui.InWindow(client.ViewerWindow()).Activate();
    EXPECT_TRUE(shows(key, false));
    EXPECT_TRUE(shows(bar, false));
}

TEST_F(KeyMapping, ADamagedListKeepsWhatCanBeReadAndNothingStaysPressed) {
    SwitchMappingOnBeforeStart(phone.PadCode());
    Play();
    WaitForMessage<to_client::ReqListKeyMapping>();
    client.Send(to_viewer::ListKeyMapping{"{\"keys\":[7,{\"key\":\"E\"},"
                                          "{\"key\":87,\"type\":2,\"coordinates\":[{\"x\":1}]},"
                                          "{\"key\":81,\"type\":1,\"coordinates\":[{\"x\":500,\"y\":250}]}"});
    GiveList("{\"keys\":[7,{\"key\":\"E\"},{\"key\":87,\"type\":2,\"coordinates\":[{\"x\":1}]},"
             "{\"key\":81,\"type\":1,\"coordinates\":[{\"x\":500,\"y\":250}]}]}");
    // Thousandths in landscape terms: across a portrait window, y runs from the right.
    const Json::Value q = PressAndRelease("q");
    EXPECT_NEAR(q[0].asInt(), 540, 8);
    EXPECT_NEAR(q[1].asInt(), 640, 8);

    ui.Activate();
    ui.KeyDown("q");
    Require([&] { return phone.Input("touch")[phone.Input("touch").size() - 1]["action"] == 0; }, "the touch");
    ShowWindow(client.ViewerWindow(), SW_MINIMIZE);
    Require([&] { return phone.Input("touch")[phone.Input("touch").size() - 1]["action"] == 1; },
            "the touch to lift with the focus");
    ui.KeyUp("q");
}

TEST_F(KeyMapping, AnEditThatClashesLeavesTheKeysInUse) {
    PlayWithKeys(kQ);
    OpenEditor(kQ);
    ui.InWindow("SingleKeyWnd Q").Wait("vlay_main");
    PlaceKey(0.3, 0.7, "q");
    Bar().WaitEnabled("btn_save", false);
    Bar().Click("btn_cancer");
    ui.WaitEnabled("btn_key_setting");

    const Json::Value q = PressAndRelease("q");
    EXPECT_NEAR(q[0].asInt(), 540, 8);
    EXPECT_NEAR(q[1].asInt(), 640, 8);
    EXPECT_TRUE(client.Heard<to_client::ReqSaveKeyMapping>().empty());
}

TEST_F(KeyMapping, TheKeysInUseAreTheOnesTheDeviceKeeps) {
    PlayWithKeys(kQ);
    // Leaves the editor, presses E and then Q, and finds only Q's touch, at x.
    const auto onlyQTouchesAt = [&](int x, const char* why) {
        Bar().Click("btn_cancer");
        ui.WaitEnabled("btn_key_setting");
        const unsigned before = phone.Input("touch").size();
        ui.Activate();
        ui.Press("e");
        EXPECT_NEAR(PressAndRelease("q")[0].asInt(), x, 8);
        const Json::Value touches = phone.Input("touch");
        for (unsigned i = before; i < touches.size(); ++i) {
            for (const Json::Value& point : touches[i]["points"])
                EXPECT_NEAR(point[0].asInt(), x, 8) << why;
        }
    };

    // A save that fails leaves the edit on the board, and the keys in use as they were.
    OpenEditor(kQ);
    PlaceKey(0.3, 0.7, "e");
    Bar().Click("btn_save");
    WaitForMessage<to_client::ReqSaveKeyMapping>();
    client.Send(to_viewer::SaveKeyMapping{42});
    ui.InWindow("SingleKeyWnd E").Wait("vlay_main");
    onlyQTouchesAt(540, "E is no key of the device's");

    // One that succeeds puts them in use.
    OpenEditor(kQ);
    PlaceKey(0.3, 0.7, "e");
    Bar().Click("btn_save");
    WaitForMessage<to_client::ReqSaveKeyMapping>(2);
    const driver::Sighting told(ui, "text=保存成功");
    client.Send(to_viewer::SaveKeyMapping{0});
    told.Wait();
    ui.WaitEnabled("btn_key_setting");
    EXPECT_NEAR(PressAndRelease("e")[0].asInt(), 216, 8);

    // A list asked for again is the device's whole mapping: elsewhere E was taken away and Q moved.
    OpenEditor(R"([{"coordinates":[{"x":500,"y":750}],"key":81,"type":1}])");
    ui.InWindow("SingleKeyWnd Q").Wait("vlay_main");
    onlyQTouchesAt(180, "E is no longer the device's key, nor Q's old spot");
}

TEST_F(KeyMapping, ALateListWhileEditingShowsEachKeyOnce) {
    SwitchMappingOnBeforeStart(phone.PadCode());
    Play();
    WaitForMessage<to_client::ReqListKeyMapping>();
    OpenEditor(kQ);
    // The answer to the window's first request, which the editor overtook.
    GiveList(kQ);
    ui.InWindow("SingleKeyWnd Q").Wait("vlay_main");
    EXPECT_EQ(std::ranges::count(ui.Windows(), std::string("SingleKeyWnd Q"), &driver::Window::title), 1);
    Bar().WaitEnabled("btn_save");
}

// The client sends no text for a list that it could not have.
TEST_F(KeyMapping, AListThatCouldNotBeHadIsAskedForAgainAndLeavesNothingToSaveOver) {
    PlayWithKeys("");
    // Switched off and on, the window asks again, as one that never had the keys does.
    for (int click = 0; click < 2; ++click) {
        ui.Click("btn_key_setting");
        ui.InWindow("KeySwitchWnd").Click("btn_close_key");
    }
    WaitForMessage<to_client::ReqListKeyMapping>(2);
    GiveList(kQ);
    EXPECT_NEAR(PressAndRelease("q")[0].asInt(), 540, 8);

    // The editor does not stay to show an empty board, whose save would replace the device's keys.
    ui.Click("btn_key_setting");
    ui.InWindow("KeySwitchWnd").Click("btn_edit_key");
    WaitForMessage<to_client::ReqListKeyMapping>(3);
    Bar().Wait("btn_save");
    client.Send(to_viewer::ListKeyMapping{""});
    Bar().WaitNoWindow();
    ui.WaitEnabled("btn_key_setting");
    EXPECT_NEAR(PressAndRelease("q")[0].asInt(), 540, 8) << "the keys in use stay";
    EXPECT_TRUE(client.Heard<to_client::ReqSaveKeyMapping>().empty());
}

TEST_F(KeyMapping, AWindowThatRecordsKeepsMappingOffAndTheDevicesSettingAsItWas) {
    SwitchMappingOnBeforeStart(phone.PadCode());
    params.bShowRecord = 1;
    Play();
    EXPECT_EQ(WaitForReport("padkeyboard_report")["keyboard"], "off");
    ui.Press("q");
    EXPECT_EQ(WaitForKeys(2), "1:16 2:16");
    EXPECT_TRUE(phone.Input("touch").empty());
    EXPECT_TRUE(client.Heard<to_client::ReqListKeyMapping>().empty());
    EXPECT_EQ(base::IniFile(util::Path::GetKeySettingIniPath()).GetText(phone.PadCode(), "GameKeySetting"), "1");
}
