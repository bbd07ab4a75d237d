#include "base/AppSettings.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "listener/HttpListener.h"
#include "phone/PhoneHelpers.h"
#include "session/DataManager.h"
#include "session/Dialer.h"
#include "session/PlayControl.h"
#include "session/WndBridge.h"
#include "stream/wire/Codes.h"
#include "support/TempFolder.h"
#include "support/Wait.h"
#include "telemetry/MainReport.h"

#include <gmock/gmock.h>

using namespace playkit;
using enum wire::Transport;
using test::Steer;
using test::WaitFor;
using test::WaitForInput;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::int64_t kUserId = 5'000'000'001;
constexpr char kSession[] = "secret-session";

// Writes down its events, apart from the delay, which comes by itself.
struct Window final : SessionWindow {
    Window() { WndBridge::instance().Register(*this); }
    ~Window() { WndBridge::instance().Unregister(*this); }

    std::string PadCode() const override { return pad.padCode; }
    const YunPlayer* CurrentPlayer() const override { return player.get(); }

    void OnRecvControlAuth(int mode) override { Note("auth", {mode}); }
    void OnRecvControlAuthChangeNotify(int mode) override { Note("mode", {mode}); }
    void OnRecvDisconnect(int code) override { Note("disconnect", {code}); }
    void OnRecvOpenCamera(int a, int b, int c, int d) override { Note("camera", {a, b, c, d}); }
    void OnRecvOpenMicrophone(int type, int open) override { Note("microphone", {type, open}); }
    void OnRecvNetworkDelay(int milliseconds) override { delay = milliseconds; }
    void OnRecvForceControl(int value) override { Note("force", {value}); }
    void OnRecvControlTime(int secondsLeft) override { Note("time", {secondsLeft}); }
    void OnRecvCopyToast(int result, stream::PasteTime) override { Note("pasted", {result}); }
    void OnRecvCopyFromRemote(const std::string& json) override { Note(json, {}); }
    void OnRecvOutputCursor(int state) override { Note("cursor", {state}); }
    void UpdateKeyboardButton(int keyboardType) override { Note("keyboard", {keyboardType}); }

    void Note(std::string event, std::initializer_list<int> values) {
        for (const int value : values)
            event += " " + std::to_string(value);
        events.push_back(event);
    }
    // Waits for that many.
    std::vector<std::string> TakeEvents(std::size_t count) {
        EXPECT_TRUE(WaitFor([&] { return events.size() >= count; }));
        return std::exchange(events, {});
    }

    PlayPadInfo pad{.padCode = "PAD0001", .padGrade = "1", .isSupportP2p = true};
    test::PhoneDisplay display;
    std::shared_ptr<YunPlayer> player;
    std::vector<std::string> events;
    int delay = -1;
};

class PlaySession : public testing::Test {
protected:
    PlaySession() {
        DataManager::instance().SetUserInfo({.strUserAccount = "demo", .strSessionId = kSession, .nUserId = kUserId});
        Announce(phone);
    }
    ~PlaySession() override { MainReport::instance().Stop(); }

    void Announce(const sim::Phone& device) {
        control.InitControlList(device.PadCode(), base::WriteJson(base::ToJson(device.Endpoints())));
    }
    bool Connect(int userType = 0) {
        window.player.reset();
        window.player = control.PlanConnect(window.pad, userType, &window.display).Run({});
        return window.player != nullptr;
    }
    void Play(int userType = 0) {
        ASSERT_TRUE(Connect(userType));
        ASSERT_THAT(window.TakeEvents(2), ElementsAre("auth 1", "keyboard 0"));
        ASSERT_TRUE(window.player->IsConnected() && window.display.WaitForFrames());
    }
    void TakeDown(TransportType transport) {
        Steer(phone, base::Format(R"({"kind": "transport", "transport": %d})", static_cast<int>(transport)));
    }

    sim::Phone phone{"PAD0001", [](const std::string&, const std::string& session) {
                         return session == kSession ? 0 : wire::code::kSessionExpired;
                     }};
    PlayControl control;
    Window window;
};

} // namespace

TEST_F(PlaySession, FallsBackThroughTheTransportsAndThenFails) {
    for (const TransportType transport : {P2pTcp, WebRtc, ControlTcp}) {
        ASSERT_NO_FATAL_FAILURE(Play());
        EXPECT_EQ(window.player->GetTransportType(), transport);
        EXPECT_EQ(window.display.Read().value().quarterTurns, 0);
        window.player.reset();
        TakeDown(transport);
    }
    EXPECT_FALSE(Connect());

    EXPECT_EQ(phone.Input("login")[2]["userId"].asInt64(), kUserId);
    EXPECT_EQ(phone.Input("level")[0]["bitRate"], 1024) << "level 3 without a setting";
}

TEST_F(PlaySession, GroupControlTriesOneTransportOnly) {
    DataManager::instance().syncMode = true;
    TakeDown(P2pTcp);
    EXPECT_FALSE(Connect());
}

TEST_F(PlaySession, ALostConnectionGoesOnToItsOwnDevicesOtherTransport) {
    ASSERT_NO_FATAL_FAILURE(Play());
    const sim::Phone other("PAD0002");
    Announce(other);

    TakeDown(P2pTcp);
    EXPECT_THAT(window.TakeEvents(1), ElementsAre("disconnect 65539"));
    EXPECT_FALSE(window.player->IsConnected());
    window.player = control.PlanNextCode(window.pad, P2pTcp, &window.display).Run({});
    EXPECT_THAT(window.TakeEvents(2), ElementsAre("auth 1", "keyboard 0"));
    EXPECT_EQ(phone.Input("login")[1]["transport"], 3);
    EXPECT_TRUE(control.PlanNextCode(window.pad, WebRtc, nullptr).players.empty());
}

TEST_F(PlaySession, ADialerHandsItsPlayerToTheUiThreadAndACancelledOneNothing) {
    using namespace std::chrono_literals;
    Dialer dialer;
    dialer.Dial(control.PlanConnect(window.pad, 0, &window.display),
                [&](std::shared_ptr<YunPlayer> player) { window.player = std::move(player); });
    ASSERT_TRUE(WaitFor([&] { return window.player != nullptr; }));
    EXPECT_THAT(window.TakeEvents(2), ElementsAre("auth 1", "keyboard 0"));
    EXPECT_EQ(window.player->GetTransportType(), P2pTcp);

    window.player.reset();
    for (const int transport : {1, 2, 3})
        Steer(phone, base::Format(R"({"kind": "transport", "transport": %d, "state": "full"})", transport));
    bool answered = false;
    dialer.Dial(control.PlanConnect(window.pad, 0, &window.display), [&](auto) { answered = true; });
    EXPECT_FALSE(WaitFor([&] { return answered; }, 500ms));
    const auto cancelled = std::chrono::steady_clock::now();
    dialer.Cancel();
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, 1s);
    test::PumpMessages();
    EXPECT_FALSE(answered);
}

TEST_F(PlaySession, APaasDeviceLogsInWithItsOwnSession) {
    window.pad.controlSource = "paas";
    window.pad.sessionId = "stale";
    ASSERT_TRUE(Connect());
    EXPECT_THAT(window.TakeEvents(1), ElementsAre("disconnect 196621"));
}

TEST_F(PlaySession, EveryEventReachesItsHandlerInOrder) {
    ASSERT_NO_FATAL_FAILURE(Play());
    EXPECT_TRUE(WaitFor([&] { return window.delay >= 0; }));
    const std::pair<const char*, const char*> cases[] = {
        {R"({"kind": "camera", "type": 212, "width": 640, "height": 480})", "camera 212 1 640 480"},
        {R"({"kind": "camera", "type": 5, "open": 0})", "microphone 5 0"},
        {R"({"kind": "microphone"})", "microphone 211 1"},
        {R"({"kind": "forceControl", "value": 4})", "force 4"},
        {R"({"kind": "controlMode", "mode": 2})", "mode 2"},
        {R"({"kind": "controlTime", "seconds": 30})", "time 30"},
        {R"({"kind": "copyResult", "result": 9})", "pasted 9"},
        {R"({"kind": "clipboard", "text": "你好"})", R"({"isTailor":"0","message":"你好","opType":"CopyClipperToPC"})"},
        {R"({"kind": "cursor", "state": 32767})", "cursor 32767"},
        {R"({"kind": "keyboard", "type": 1})", "keyboard 1"},
        {R"({"kind": "disconnect", "code": 0})", "disconnect 0"},
    };
    Steer(phone, R"({"kind": "delay", "delay": 160})");
    Steer(phone, R"({"kind": "transparent", "type": 1, "data": "d", "service": "s"})");
    std::vector<std::string> expected;
    for (const auto& [event, handled] : cases) {
        Steer(phone, event);
        expected.emplace_back(handled);
    }
    EXPECT_EQ(window.TakeEvents(expected.size()), expected);
    EXPECT_EQ(window.delay, 160);
    EXPECT_EQ(phone.Input("sdk").size(), 1U);
}

TEST_F(PlaySession, LateEventsOfADroppedSessionMissItsSuccessor) {
    ASSERT_NO_FATAL_FAILURE(Play());
    Steer(phone, R"({"kind": "disconnect", "code": 196613})");
    // Waits without running the UI thread's tasks, so that the disconnect is still queued.
    while (window.player->IsConnected())
        std::this_thread::yield();
    ASSERT_NO_FATAL_FAILURE(Play());

    const sim::Phone other("PAD0002");
    Announce(other);
    window.pad.padCode = other.PadCode();
    WndBridge::instance().ReplacePadCode(window);
    ASSERT_NO_FATAL_FAILURE(Play());

    WndBridge::instance().Post({other.PadCode(), window.player->getId()}, [](SessionWindow&) { FAIL(); });
    WndBridge::instance().Unregister(window);
    test::PumpMessages();
}

TEST_F(PlaySession, AMacroKeepsThePointsThatAPreviewHalves) {
    struct Macro : MacroSink {
        void Append(std::string_view item) override { items.emplace_back(item); }
        std::vector<std::string> items;
    } macro;
    ASSERT_NO_FATAL_FAILURE(Play(4));
    YunPlayer& player = *window.player;
    const wire::TouchPoint point[] = {{801, 301}};

    player.SendTouchEvent(wire::TouchAction::Down, point);
    player.SetQuality(2);
    player.StartMacroRecord(macro);
    player.SendTouchEvent(wire::TouchAction::Move, point, {320, 120});
    player.SendTouchEvent(wire::TouchAction::Up, {});
    player.SendKeyEvent(1, 30);
    player.SendInputAccelerometer(1, 2, 3);
    player.SendInputString("a,好");
    player.SendInputLocation({116.5, 39.25});
    player.StopMacroRecord();
    player.CopyToRemote("late");

    EXPECT_THAT(macro.items, ElementsAre("0,2,1,801,301,320,120", "0,1,0,-1,-1,0,0", "1,1,30",
                                         "2,1.000000,2.000000,3.000000", "3,a,好,5", "4,116.500000,39.250000"));
    const Json::Value touches = WaitForInput(phone, "touch", 3);
    EXPECT_EQ(base::WriteJson(touches[0]["points"]), "[[801,301]]");
    EXPECT_EQ(base::WriteJson(touches[1]["points"]), "[[400,150]]");
}

TEST_F(PlaySession, FailuresAreReportedWithoutSecrets) {
    const test::HttpListener server;
    const test::TempFolder logs;
    ASSERT_TRUE(base::WriteFileSafe(base::ProgramFolder() + base::kSettingsFileName,
                                    base::FormatSettings({.environments = {{"3", {.metric = server.Url()}}}})));
    base::AppSettings::instance().Reload();
    TSLog::instance().SetLevel(LogLevel::Debug);
    TSLog::instance().Start({.folder = logs.Path()});

    ASSERT_NO_FATAL_FAILURE(Play());
    EXPECT_EQ(window.player->CopyToRemote("secret" + std::string(wire::kMaxPayload, ' ')), stream::kInvalidArgument);
    Steer(phone, R"({"kind": "disconnect", "code": 196613})");
    window.TakeEvents(1);
    EXPECT_EQ(window.player->SendInputString("secret"), stream::kOffline);
    window.player.reset();
    MainReport::instance().ReportSdkError("last", 0, "", "");

    std::vector<std::string> metrics;
    EXPECT_TRUE(WaitFor([&] {
        metrics.clear();
        for (const httplib::Request& request : server.Requests()) {
            const Json::Value body = base::ParseJson(request.body).value();
            const Json::Value& labels = body["metrics"][0]["custom_labels"];
            metrics.push_back(labels["step"].asString() + "|" + labels["errorCode"].asString() + "|" +
                              labels["errorMsg"].asString());
        }
        return !metrics.empty() && metrics.back().starts_with("last");
    }));
    EXPECT_THAT(metrics, ElementsAre("view_copyToRemote|-2|length 8388614", "disconnect|196613|", "last|0|"));

    TSLog::instance().Stop();
    const std::string log = base::ReadTextFile(logs.File(base::ListFiles(logs.Path()).at(0))).value();
    EXPECT_THAT(log, testing::AllOf(HasSubstr("ConnectNewTCP padcode:PAD0001"), Not(HasSubstr("secret"))));
}
