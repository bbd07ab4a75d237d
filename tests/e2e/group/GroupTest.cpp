#include "base/ClipBoard.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/IniFile.h"
#include "driver/StallWatch.h"
#include "e2e/ClientTest.h"
#include "e2e/Playing.h"

#include <psapi.h>
#include <tlhelp32.h>

namespace {

using driver::Target;

class GroupTest : public test::ClientTest {
protected:
    using ClientTest::ClientTest;

    // Returns the main window, once it takes input.
    driver::Driver StartGroup() {
        LogInAsDemo();
        return test::PlayAllInGroup(ui);
    }

    static std::string PathOf(int number) { return base::Format("/sim/devices/PAD%04d", number); }

    std::vector<Json::Value> Input(int number, const std::set<std::string>& kinds) const {
        std::vector<Json::Value> records;
        for (const Json::Value& record : simulator.Get(PathOf(number) + "/input")) {
            if (kinds.contains(record["kind"].asString()))
                records.push_back(record);
        }
        return records;
    }

    bool WaitForInput(int number, const std::string& kind, size_t count = 1) const {
        return test::WaitFor([&] { return Input(number, {kind}).size() >= count; });
    }

    // Into the demo user's "System.ini", before the client starts.
    static void SetSetting(const std::string& key, int value) {
        const std::string folder = test::Client::DataFolder() + "demo\\";
        base::EnsureFolder(folder);
        base::IniFile(folder + "System.ini").SetInt("System Settings", key, value);
    }

    // Where on its screen each touch of a phone landed, as fractions of the size in which its player saw the screen
    // then.
    std::vector<std::vector<std::pair<double, double>>> TouchesOf(int number) const {
        std::vector<std::vector<std::pair<double, double>>> touches;
        Json::Value level;
        for (const Json::Value& record : Input(number, {"level", "touch"})) {
            if (record["kind"] == "level") {
                level = record;
                continue;
            }
            auto& points = touches.emplace_back();
            for (const Json::Value& point : record["points"])
                points.emplace_back(point[0].asDouble() / level["width"].asDouble(),
                                    point[1].asDouble() / level["height"].asDouble());
        }
        return touches;
    }

    // From the touch of that index on.
    void ExpectTouchesAlike(int led, int followed, size_t first = 0) const {
        const auto leading = TouchesOf(led);
        const auto following = TouchesOf(followed);
        ASSERT_EQ(following.size(), leading.size()) << followed;
        for (size_t touch = first; touch < leading.size(); ++touch) {
            ASSERT_EQ(following[touch].size(), leading[touch].size()) << followed << ' ' << touch;
            for (size_t point = 0; point < leading[touch].size(); ++point) {
                EXPECT_NEAR(following[touch][point].first, leading[touch][point].first, 0.02) << touch;
                EXPECT_NEAR(following[touch][point].second, leading[touch][point].second, 0.02) << touch;
            }
        }
    }

    std::string TextOf(int number) const {
        std::string text;
        for (const Json::Value& typed : Input(number, {"text"}))
            text += typed["text"].asString();
        return text;
    }

    bool WaitForReport(const std::string& event) const {
        return test::WaitFor(
            [&] { return base::WriteJson(simulator.Get("/sim/requests")).find(event) != std::string::npos; });
    }

    void WaitForMark(int number, const std::string& text) const {
        ui.WaitText(test::OnTile(number, "lab_list_connect"), text);
    }
};

struct LargeGroup : GroupTest {
    LargeGroup() : GroupTest(100) {}
};

struct SmallGroup : GroupTest {
    SmallGroup() : GroupTest(3) {}
};

TEST_F(LargeGroup, InputReachesEveryPhoneInOrderPastAStalledOne) {
    const driver::Driver window = StartGroup();
    for (int number = 2; number <= 100; ++number)
        ASSERT_TRUE(WaitForInput(number, "screenCast")) << number;
    simulator.Post(PathOf(2) + "/events", base::JsonObject({{"kind", "stall"}}));

    window.Click(Target("video").At(0.25, 0.5));
    window.Drag(Target("video").At(0.5, 0.7), Target("video").At(0.5, 0.3));
    window.Press("enter");
    ASSERT_TRUE(util::ClipBoard::SetClipBoardText(nullptr, "一, 二"));
    window.Press("ctrl+v");
    ASSERT_TRUE(WaitForInput(1, "clipboard"));
    ui.SaveShot("group");

    const std::set<std::string> kinds{"touch", "key", "text", "clipboard"};
    const std::vector<Json::Value> led = Input(1, kinds);
    for (int number = 3; number <= 100; ++number) {
        ASSERT_TRUE(WaitForInput(number, "clipboard")) << number;
        const std::vector<Json::Value> followed = Input(number, kinds);
        ASSERT_GE(followed.size(), led.size()) << number;
        for (size_t index = 0; index < led.size(); ++index) {
            for (const char* member : {"kind", "action", "code", "text"})
                ASSERT_EQ(followed[index][member], led[index][member]) << number << ' ' << index;
        }
        EXPECT_NEAR(followed[0]["points"][0][0].asInt(), 36, 2);
        EXPECT_NEAR(followed[0]["points"][0][1].asInt(), 128, 2);
    }
    // Its stream ends once it has been silent too long.
    WaitForMark(2, "同步断开");
    WaitForMark(3, "同步中");
}

TEST_F(SmallGroup, ASecondWindowLeavesTheGroupAndClosingTheMainOneEndsIt) {
    const driver::Driver window = StartGroup();
    ASSERT_TRUE(WaitForInput(2, "screenCast"));
    ASSERT_TRUE(WaitForInput(3, "screenCast"));
    ui.Click(test::OnTile(2));
    test::WaitForVideo(2);
    EXPECT_TRUE(WaitForReport("syncop_swmain"));
    window.Click("video");
    ASSERT_TRUE(WaitForInput(3, "touch", 2));
    EXPECT_TRUE(Input(2, {"touch"}).empty());

    // Another device takes the second window, and the first one follows again.
    ui.Click(test::OnTile(3));
    test::WaitForVideo(3);
    test::PlayWindowOf(2).WaitNoWindow();
    EXPECT_TRUE(WaitForReport("swmain_report"));
    const size_t before = Input(2, {"touch"}).size();
    window.Click("video");
    ASSERT_TRUE(WaitForInput(2, "touch", before + 2));
    ASSERT_TRUE(test::WaitFor([&] { return Input(3, {"touch"}).size() == 2; }));

    window.Click("close_btn");
    ui.Wait("text=关闭主控云机");
    ui.Click("btn_ok");
    window.WaitNoWindow();
    test::PlayWindowOf(2).WaitNoWindow();
    ui.WaitSelected("btn_sync", false);
    ui.WaitGone("lab_list_connect");

    ui.Click("btn_sync");
    test::WaitForVideo(1);
    ui.Click("btn_sync");
    window.WaitNoWindow();
    ui.WaitEnabled("opt_sel_all");
}

// The main window restarts the devices that follow it, and the second window's is none of them.
TEST_F(SmallGroup, ARestartFromTheMainWindowLeavesOutTheSecondWindowsPhone) {
    const driver::Driver window = StartGroup();
    ASSERT_TRUE(WaitForInput(2, "screenCast"));
    ASSERT_TRUE(WaitForInput(3, "screenCast"));
    ui.Click(test::OnTile(2));
    test::WaitForVideo(2);
    window.Click("btn_reboot");
    ui.Click("reboot_btn");
    EXPECT_EQ(simulator.WaitForRequest("/padReboot")["padIds"], "500001,500003");
}

TEST_F(SmallGroup, WhileTheMainPhoneKeepsItWaitingTheClientAndItsWindowAnswerMoveAndCloseAtOnce) {
    LogInAsDemo();
    ui.Click("opt_sel_all");
    // One takes the connection and says nothing; the other's listen queue is full, so the connection waits to open.
    for (const char* state : {"silent", "full"}) {
        for (const int transport : {1, 2, 3}) {
            simulator.Post(PathOf(1) + "/events",
                           base::JsonObject({{"kind", "transport"}, {"transport", transport}, {"state", state}}));
        }
        const driver::StallWatch client(ui.InWindow("Tessarune").WaitWindow().handle);
        // Without waiting for the windows to settle: the window gives up on a silent phone after 5 seconds.
        ui.Hover("btn_sync");
        driver::SendButton(driver::Button::Left, driver::Stroke::Down);
        driver::SendButton(driver::Button::Left, driver::Stroke::Up);
        const driver::Driver window = test::PlayWindowOf(1);
        const HWND handle = window.WaitWindow().handle;
        const driver::StallWatch played(handle);

        const RECT before = window.WaitWindow().rect;
        window.Drag("lab_padName", POINT{before.left + 200, before.top + 60});
        EXPECT_TRUE(test::WaitFor([&] { return window.WaitWindow().rect.left > before.left + 100; })) << state;
        EXPECT_FALSE(ui.Has("text=播放失败")) << "still connecting: " << state;

        const auto asked = std::chrono::steady_clock::now();
        PostMessageW(handle, WM_CLOSE, 0, 0);
        window.WaitNoWindow();
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2)) << state;
        ui.WaitSelected("btn_sync", false);
        // Making the window takes the client a while, on a loaded machine more than a second, but no wait for the
        // phone, which lasts five, adds to it.
        EXPECT_LT(client.LongestGapMs(), 3000) << state;
        EXPECT_LT(played.LongestGapMs(), 3000) << state;
    }
}

TEST_F(SmallGroup, TypedTextPinchesAndRotatedTouchesLandAlikeOnEveryPhone) {
    // Down, seven moves and up.
    constexpr size_t kPinchTouches = 9;
    SetSetting("InputLocal", 1);
    const driver::Driver window = StartGroup();
    ASSERT_TRUE(WaitForInput(2, "screenCast"));
    ASSERT_TRUE(WaitForInput(3, "screenCast"));
    simulator.Post(PathOf(1) + "/events", base::JsonObject({{"kind", "cursor"}, {"state", 32767}}));
    window.Activate();
    window.TypeText("云a, b");
    ASSERT_TRUE(test::WaitFor([&] { return TextOf(1) == "云a, b"; })) << TextOf(1);

    window.Hover("video");
    window.KeyDown("ctrl");
    window.Wheel("video", 1);
    window.KeyUp("ctrl");
    ASSERT_TRUE(WaitForInput(1, "touch", kPinchTouches));

    simulator.Post(PathOf(1) + "/events", base::JsonObject({{"kind", "rotate"}, {"rotation", 1}}));
    ASSERT_TRUE(test::WaitFor([&] {
        const RECT video = window.Wait("video").rect;
        return video.right - video.left > video.bottom - video.top;
    }));
    window.Click(Target("video").At(0.2, 0.7));
    window.Drag(Target("video").At(0.8, 0.3), Target("video").At(0.4, 0.6));
    ASSERT_TRUE(test::WaitFor([&] { return Input(1, {"touch"}).size() >= kPinchTouches + 4; }));
    ui.SaveShot("group-rotated");

    for (const int number : {2, 3}) {
        ASSERT_TRUE(test::WaitFor([&] { return Input(number, {"touch"}).size() == Input(1, {"touch"}).size(); }));
        EXPECT_EQ(TextOf(number), "云a, b");
        // The fingers of a pinch lie either side of the middle of the screen.
        const auto touches = TouchesOf(number);
        for (size_t touch = 0; touch + 1 < kPinchTouches; ++touch) {
            ASSERT_EQ(touches[touch].size(), 2U) << touch;
            EXPECT_NEAR(touches[touch][0].first + touches[touch][1].first, 1, 0.02) << touch;
            EXPECT_NEAR(touches[touch][0].second, 0.5, 0.02) << touch;
        }
        EXPECT_THAT(touches[kPinchTouches - 1], testing::IsEmpty());
        ExpectTouchesAlike(1, number, kPinchTouches);
    }
}

TEST_F(SmallGroup, ADeadFollowerIsMarkedAndDelaysNoOther) {
    const driver::Driver window = StartGroup();
    ASSERT_TRUE(WaitForInput(2, "screenCast"));
    ASSERT_TRUE(WaitForInput(3, "screenCast"));
    WaitForMark(3, "同步中");
    simulator.Post(PathOf(3) + "/events", base::JsonObject({{"kind", "disconnect"}}));
    WaitForMark(3, "同步断开");
    ui.SaveShot("group-dead-follower");
    window.Click("video");
    ASSERT_TRUE(WaitForInput(2, "touch", 2));
    WaitForMark(2, "同步中");
}

// A main window that has lost its stream for good has no other way in: it tells its user, and closes with the
// second window once told, which ends the group.
TEST_F(SmallGroup, ALostMainStreamIsToldAndEndsTheGroup) {
    const driver::Driver window = StartGroup();
    ASSERT_TRUE(WaitForInput(2, "screenCast"));
    ui.Click(test::OnTile(2));
    test::WaitForVideo(2);
    simulator.Post(PathOf(1) + "/events", base::JsonObject({{"kind", "disconnect"}}));
    ui.Click("text=确定");
    window.WaitNoWindow();
    test::PlayWindowOf(2).WaitNoWindow();
    ui.WaitSelected("btn_sync", false);
}

TEST_F(SmallGroup, DelayedControlReplaysInputAndAsksForAllRestartsAtOnce) {
    SetSetting("SyncDelay", 1);
    SetSetting("SyncDelayTime", 0);
    simulator.SetConfig(R"({"config_synchronous_operation_delay_switch": "1"})");
    const driver::Driver window = StartGroup();
    ASSERT_TRUE(WaitForInput(2, "screenCast"));
    ASSERT_TRUE(WaitForInput(3, "screenCast"));
    window.Click(Target("video").At(0.5, 0.25));
    window.Press("enter");
    for (const int number : {2, 3}) {
        ASSERT_TRUE(WaitForInput(number, "key", 2)) << number;
        ExpectTouchesAlike(1, number);
    }

    window.Click("btn_reboot");
    ui.Click("reboot_btn");
    ASSERT_FALSE(simulator.WaitForRequest("/padReboot", 2).isNull());
    // The main phone's at once, and then the two followers' in one request.
    std::multiset<long> idCounts;
    for (const Json::Value& request : simulator.Requests("/padReboot"))
        idCounts.insert(std::ranges::count(request["padIds"].asString(), ',') + 1);
    EXPECT_EQ(idCounts, (std::multiset<long>{1, 2}));
}

TEST_F(SmallGroup, LeavingWithCommandsNotYetReplayedIsReported) {
    SetSetting("SyncDelay", 1);
    // The chance that neither follower waits is one in a hundred million.
    SetSetting("SyncDelayTime", 9999);
    SetSetting("SyncExitTip", 1);
    simulator.SetConfig(R"({"config_synchronous_operation_delay_switch": "1"})");
    const driver::Driver window = StartGroup();
    ASSERT_TRUE(WaitForInput(2, "screenCast"));
    window.Press("enter");
    ASSERT_TRUE(WaitForInput(1, "key", 2));
    window.Click("close_btn");
    ui.InWindow(ui.Wait("btn_ok").window).Click("btn_ok");
    window.WaitNoWindow();
    EXPECT_TRUE(WaitForReport("syncwarndialog_show"));
    EXPECT_TRUE(Input(2, {"key"}).empty() || Input(3, {"key"}).empty());
}

// Threads and memory of the client, from outside.
struct ClientUse {
    int threads = 0;
    double committedMb = 0;

    static ClientUse Of(const test::Client& client) {
        const DWORD pid = client.Process().Id();
        ClientUse use;
        const base::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
        THREADENTRY32 entry{.dwSize = sizeof entry};
        for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry))
            use.threads += entry.th32OwnerProcessID == pid ? 1 : 0;
        const base::UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
        PROCESS_MEMORY_COUNTERS memory{.cb = sizeof memory};
        if (!GetProcessMemoryInfo(process.get(), &memory, sizeof memory))
            throw std::runtime_error("the client's memory is unknown");
        use.committedMb = static_cast<double>(memory.PagefileUsage) / (1 << 20);
        return use;
    }
};

TEST_F(SmallGroup, TwentyGroupsLeaveNoThreadOrMemoryBehind) {
    constexpr int kRounds = 20;
    LogInAsDemo();
    ui.Wait(test::OnTile(1));
    ui.Click("opt_sel_all");
    std::optional<ClientUse> first;
    for (int round = 1; round <= kRounds; ++round) {
        const size_t connected = Input(3, {"screenCast"}).size();
        ui.Click("btn_sync");
        const driver::Driver window = test::PlayWindowOf(1);
        ASSERT_TRUE(WaitForInput(3, "screenCast", connected + 1)) << round;
        window.Click("close_btn");
        // Within the box alone, or the click would wait for the windows that the box closes.
        ui.InWindow(ui.Wait("btn_ok").window).Click("btn_ok");
        window.WaitNoWindow();
        ui.WaitEnabled("opt_sel_all");
        // The first groups start the pools that stay.
        if (round == 3)
            first = ClientUse::Of(*client);
    }
    ClientUse last;
    EXPECT_TRUE(test::WaitFor([&] {
        last = ClientUse::Of(*client);
        return last.threads <= first->threads;
    })) << first->threads
        << " threads, then " << last.threads;
    EXPECT_LT(last.committedMb - first->committedMb, 24) << first->committedMb << " MB, then " << last.committedMb;
}

} // namespace
