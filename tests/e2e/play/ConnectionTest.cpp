#include "play/ViewerTest.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Path.h"
#include "channel/WindowMessages.h"
#include "driver/Screenshot.h"
#include "driver/StallWatch.h"

#include <regex>
#include <sstream>

using namespace test;

namespace {

// Milliseconds on the local clock, as the log writes its lines.
int64_t MsOf(const SYSTEMTIME& time) {
    FILETIME file{};
    // An impossible date becomes 0, which lies before any start time of a test, so ReconnectWaits
    // passes over such a line.
    if (!SystemTimeToFileTime(&time, &file))
        return 0;
    // FILETIME counts in steps of 100 nanoseconds, so 10,000 of them make a millisecond.
    return static_cast<int64_t>(
        ULARGE_INTEGER{.LowPart = file.dwLowDateTime, .HighPart = file.dwHighDateTime}.QuadPart / 10'000);
}

// A log line's time, "[2026-12-30 16:47:32 123]"; nothing for a line without one.
std::optional<int64_t> LogTimeMs(const std::string& line) {
    static const std::regex kStamp(R"(\[(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d) (\d{3})\])");
    std::smatch stamp;
    if (!std::regex_search(line, stamp, kStamp))
        return std::nullopt;
    const auto part = [&](size_t index) { return static_cast<WORD>(std::stoi(stamp[index].str())); };
    // The 0 in third place is the day of the week, which SYSTEMTIME holds between month and day
    // and which the conversion ignores.
    return MsOf({part(1), part(2), 0, part(3), part(4), part(5), part(6), part(7)});
}

// Local time like the log's stamps, so that the two can be compared directly.
int64_t LocalNowMs() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return MsOf(now);
}

// A wait that no further attempt followed keeps waitedMs at 0, and so fails a check for a least
// duration.
struct ReconnectWait {
    int announcedMs = 0;
    int64_t waitedMs = 0;
};

// From the play windows' logs since `sinceMs`: each wait that a window announced before reconnecting, and how long it
// was until its next attempt began.
std::vector<ReconnectWait> ReconnectWaits(int64_t sinceMs) {
    static const std::regex kAnnounced("延时(\\d+)毫秒进行重连");
    std::vector<ReconnectWait> waits;
    std::optional<int64_t> announcedAt;
    const std::string folder = util::Path::GetLogPath();
    for (const std::string& name : base::ListFiles(folder)) {
        if (!name.starts_with("playWnd_"))
            continue;
        std::istringstream lines(base::ReadTextFile(folder + name).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            const std::optional<int64_t> at = LogTimeMs(line);
            std::smatch announced;
            // The folder may still hold lines of earlier runs; those, and lines without a time,
            // must not count.
            if (!at || *at < sinceMs)
                continue;
            if (std::regex_search(line, announced, kAnnounced)) {
                waits.push_back({std::stoi(announced[1].str())});
                announcedAt = at;
            } else if (announcedAt && line.find("BeginPlay") != std::string::npos) {
                // Taking the time out of announcedAt lets only the first BeginPlay after an
                // announcement end the wait. Announced at 1,000 ms and begun at 5,003 ms gives
                // 4,003; a later BeginPlay with no new announcement changes nothing.
                waits.back().waitedMs = *at - *std::exchange(announcedAt, std::nullopt);
            }
        }
    }
    return waits;
}

class PlayConnection : public ViewerTest {
protected:
    // Longer than the window waits for an answer of the client's.
    static constexpr std::chrono::seconds kUnanswered{25};

    // The code travels in decimal, as the boxes also show it: 0x30004 is 196612 and 0x30014 is
    // 196628.
    void Disconnect(int code) { Steer(phone, base::Format(R"({"kind":"disconnect","code":%d})", code)); }

    void TakeDown(int transport) {
        Steer(phone, base::Format(R"({"kind":"transport","transport":%d,"up":false})", transport));
    }

    // Finding the text is not enough, since a covered box would still be found. The screen itself
    // is therefore read, and more than half of the box's area must be white: over 30,000 pixels
    // for a box of 300 by 200. The other half leaves room for text and buttons.
    void ExpectBoxSeen(const std::string& text) {
        ui.Wait("text=" + text);
        // As the user sees it: the box's white, with nothing of the window over it.
        const RECT box = ui.InWindow("CMsgBox").WaitWindow().rect;
        const auto drawn = [&] {
            return driver::Screenshot(box).Count(0xFFFFFF, 8) >
                   static_cast<size_t>((box.right - box.left) * (box.bottom - box.top) / 2);
        };
        EXPECT_TRUE(WaitFor(drawn)) << "the box saying " << text << " is hidden";
    }

    // The exit code must be 0, so a viewer that crashes after the click fails here too.
    void ExpectBoxThenExit(const std::string& text) {
        ExpectBoxSeen(text);
        ui.Click("yes_button");
        EXPECT_EQ(WaitForExit(), 0);
    }

    // A platform device's window, which asks the client for a session before it connects.
    void OpenAsking(const sim::Phone& platform, const std::string& sessionId) {
        // Replaces all parameters, so whatever a test changed in them earlier is lost; the source
        // and session must be set after it.
        params = client.ParamsFor(platform);
        params.controlSource = "paas";
        params.sessionId = sessionId;
        Open();
        // Returning only once the request has arrived means that an AnswerSession sent next is an
        // answer and not an unasked message.
        WaitForMessage<to_client::RefreshApassSessionId>();
    }

    void AnswerSession(const sim::Phone& platform, const std::string& sessionId) {
        Json::Value answer = base::ToJson(platform.Endpoints());
        answer["controlSource"] = "paas";
        answer["sessionId"] = sessionId;
        client.Send(to_viewer::ApassSessionIdInfo{base::WriteJson(answer)});
    }

    // The result is a string inside the JSON: with code 0 the tests put the device's endpoints
    // there, themselves written as JSON, and with another code a plain message.
    static to_viewer::PadInfo PadInfoAnswer(int code, const std::string& result) {
        return {base::WriteJson(base::JsonObject({{"code", code}, {"result", result}}))};
    }
};

} // namespace

TEST_F(PlayConnection, ShowsTheCoverUntilThePictureComesAndTellsTheClient) {
    // Held back before the window opens, because the picture could otherwise replace the cover
    // before it is seen and photographed.
    Steer(phone, R"({"kind":"stall"})");
    Open();
    ui.Wait("lab_load");
    ui.SaveShot("play-connecting");
    Steer(phone, R"({"kind":"stall","on":false})");
    ui.WaitGone("lab_load");
    WaitForPicture();

    ui.WaitText("lab_padName", "云手机 1");
    ui.WaitText("lab_padCode", "(PAD0001)");
    WaitForPosted({WM_PC_PLAYER_CONNECTED, 101, 0});
    EXPECT_EQ(WaitForMessage<to_client::PlayReport>(2).stage, "2");
    EXPECT_EQ(WaitForMessage<to_client::ScreenDirectState>(), 0);
    EXPECT_EQ(WaitForReport("app_player_stream")["padId"], 101);
}

TEST_F(PlayConnection, AQuestionWhileConnectingShowsAboveTheCoverWhichComesBackAfterIt) {
    // The window waits for the client's session under its cover.
    const sim::Phone platform("PAD0002",
                              [](const auto&, const std::string& session) { return session == "new" ? 0 : 0x3000D; });
    OpenAsking(platform, "stale");
    ui.Wait("lab_load");
    ui.Click("btn_more_bar");
    ui.Click("btn_factory_reset");
    ExpectBoxSeen("清除云手机内所有数据");
    ui.Click("cancel_button");
    ui.Wait("lab_load");

    AnswerSession(platform, "new");
    ui.WaitGone("lab_load");
    WaitForPicture();
}

TEST_F(PlayConnection, BeingTakenOverEndsTheWindowEvenWithATransportLeft) {
    params.isSupportP2p = 1;
    Play();
    Disconnect(196613);
    ExpectBoxThenExit("云手机被其他客户端控制");
    // Counted after the exit, when no further login can come: the one login is the first
    // connection's.
    EXPECT_EQ(phone.Input("login").size(), 1u);
}

TEST_F(PlayConnection, AnIdleTimeOutOffersToReconnect) {
    Play();
    Disconnect(196614);
    ui.Wait("reconnect_layout");
    ui.SaveShot("play-reconnect");
    ui.Click("reconnect");
    ui.WaitGone("reconnect_layout");
    WaitForPicture();
}

TEST_F(PlayConnection, ReconnectsByItselfAndThenByTheOtherTransport) {
    params.isSupportP2p = 1;
    Play();
    Disconnect(0x30004);
    // Logins are counted from the start of the test, so index 1 is the first reconnect, made on
    // transport 2; the next one, after 0x30001, goes by transport 3.
    EXPECT_EQ(WaitForInput(phone, "login", 2)[1]["transport"], 2);
    // The second disconnect must meet a running stream, not a connection still being made.
    WaitForPicture();
    Disconnect(0x30001);
    EXPECT_EQ(WaitForInput(phone, "login", 3)[2]["transport"], 3);
    WaitForPicture();
}

TEST_F(PlayConnection, ReconnectsFirstAfterFourSecondsThenAfterHalfASecondFourTimesInAllAndThenSaysSo) {
    // The log's clock has milliseconds, a timer may fire a tick early, and a busy machine may run the window late.
    constexpr int64_t kEarliestMs = -20;
    constexpr int64_t kLatestMs = 1000;
    // Taken before the window starts, so that waits logged by earlier tests stay out of the count.
    const int64_t since = LocalNowMs();
    Play();
    // Must be in place before the disconnect. The four refusals use up the four reconnects, and
    // the code they carry is the one in the final box.
    Steer(phone, R"({"kind":"refuse","code":196612,"count":4})");
    Disconnect(0x30004);
    ExpectBoxThenExit("连接云手机失败，请重连或联系客服。错误码:196612");

    // Read after the viewer has exited, when its log gets no more lines.
    const std::vector<ReconnectWait> waits = ReconnectWaits(since);
    ASSERT_EQ(waits.size(), 4u);
    for (size_t attempt = 0; attempt < waits.size(); ++attempt) {
        // With the allowances, the first wait may last from 3,980 to 5,000 ms and the other three
        // from 480 to 1,500 ms.
        const int expected = attempt == 0 ? 4000 : 500;
        EXPECT_EQ(waits[attempt].announcedMs, expected) << attempt;
        EXPECT_GE(waits[attempt].waitedMs, expected + kEarliestMs) << attempt;
        EXPECT_LE(waits[attempt].waitedMs, expected + kLatestMs) << attempt;
    }
    // Only the first connection was let in.
    EXPECT_EQ(phone.Input("login").size(), 1u);
}

TEST_F(PlayConnection, AReconnectThatCannotReachTheDeviceUsesTheTriesLeft) {
    const int64_t since = LocalNowMs();
    Play();
    Disconnect(0x30004);
    // The cover shows that the window has noticed the loss. The transport is then taken down
    // during the four seconds before the first reconnect, so that the attempts find nothing to
    // connect to.
    ui.Wait("lab_load");
    TakeDown(1);
    // The box names the code of the original disconnect, 0x30004, though the later attempts failed
    // for another reason.
    ExpectBoxThenExit("连接云手机失败，请重连或联系客服。错误码:196612");
    EXPECT_EQ(ReconnectWaits(since).size(), 4u);
}

TEST_F(PlayConnection, ANewAddressThatCannotBeReachedYetIsAskedForAgain) {
    params.isSupportP2p = 1;
    Play();
    // With the other transport down as well, the window has to turn to the client for the device's
    // address.
    TakeDown(3);
    Disconnect(0x30014);
    WaitForMessage<to_client::ReqPadInfo>();

    // The same pad code at other endpoints, as if the device had moved.
    sim::Phone moved("PAD0001");
    const auto movedInfo =
        PadInfoAnswer(0, base::WriteJson(base::ToJson(DeviceEndpoints{moved.Endpoints().controlList})));
    Steer(moved, R"({"kind":"transport","transport":1,"up":false})");
    client.Send(movedInfo);
    // The second request proves that the first attempt at the new address failed. Only then may
    // the transport come up; earlier, the first attempt could succeed and the retry would go
    // untested.
    WaitForMessage<to_client::ReqPadInfo>(2);
    Steer(moved, R"({"kind":"transport","transport":1,"up":true})");
    client.Send(movedInfo);
    WaitForInput(moved, "login");
    WaitForPicture();
}

TEST_F(PlayConnection, AFailedOtherTransportLeadsOnToTheDevicesNewAddress) {
    params.isSupportP2p = 1;
    Play();
    TakeDown(3);
    Disconnect(0x30014);
    // The request carries 0 here, where a second transport is supported, and 1 in
    // AsksForTheDeviceThreeTimesAndThenGivesUp, where it is not.
    EXPECT_EQ(WaitForMessage<to_client::ReqPadInfo>(), 0);
    // The old address again, which brings the window no further, so it must ask a second time.
    client.Send(PadInfoAnswer(0, *params.controlList));
    WaitForMessage<to_client::ReqPadInfo>(2);

    const sim::Phone moved("PAD0001");
    client.Send(PadInfoAnswer(0, base::WriteJson(base::ToJson(DeviceEndpoints{moved.Endpoints().controlList}))));
    WaitForInput(moved, "login");
    WaitForPicture();
}

TEST_F(PlayConnection, AsksForTheDeviceThreeTimesAndThenGivesUp) {
    Play();
    Disconnect(0x30014);
    for (size_t request = 1; request <= 3; ++request) {
        EXPECT_EQ(WaitForMessage<to_client::ReqPadInfo>(request), 1);
        // An error and an unchanged address both use up a try: two old addresses and one "busy"
        // make the three.
        client.Send(request == 2 ? PadInfoAnswer(1, "busy") : PadInfoAnswer(0, *params.controlList));
    }
    ExpectBoxThenExit("播放失败.错误码：196628");
}

TEST_F(PlayConnection, APlatformDeviceGetsItsSessionFromTheClient) {
    const sim::Phone platform("PAD0002",
                              [](const auto&, const std::string& session) { return session == "new" ? 0 : 0x3000D; });
    OpenAsking(platform, "stale");
    AnswerSession(platform, "new");
    WaitForPicture();
}

TEST_F(PlayConnection, APlatformDeviceThatTheClientHasNoSessionForFailsToPlay) {
    const sim::Phone platform("PAD0002");
    OpenAsking(platform, "");
    AnswerSession(platform, "");
    ExpectBoxThenExit("播放失败");
}

TEST_F(PlayConnection, ASessionThatCameUnaskedLeavesTheStreamAlone) {
    const sim::Phone platform("PAD0002",
                              [](const auto&, const std::string& session) { return session == "new" ? 0 : 0x3000D; });
    OpenAsking(platform, "stale");
    AnswerSession(platform, "new");
    WaitForPicture();
    AnswerSession(platform, "new");
    // The repeated answer must not cause a new login; a picture alone would not show that, as a
    // quick reconnect also ends in one.
    RequireSameConnection(platform);
}

TEST_F(PlayConnection, AnAnswerOnTheFormerDeviceLeavesASwitchAlone) {
    sim::Phone next("PAD0002");
    Play();
    Disconnect(0x30014);
    WaitForMessage<to_client::ReqPadInfo>();
    PostMessageW(client.ViewerWindow(), WM_PW_SWITCH_DEV, 0, 0);
    WaitForMessage<to_client::ReqNextPadInfo>();
    client.Send(to_viewer::NextPadInfo{"PAD0002"});
    // Sent once the switch has begun but before the new device's parameters, so the answer about
    // PAD0001 reaches a window that is already leaving it.
    client.Send(PadInfoAnswer(0, *params.controlList));
    client.SwitchTo(client.ParamsFor(next));
    ui.WaitText("lab_padCode", "(PAD0002)");
    WaitForPicture();
    // Looked for only after the new picture is there, when the late answer has had its chance to
    // do harm.
    EXPECT_FALSE(ui.Has("text=播放失败.对象已销毁"));
    RequireSameConnection(next);
}

TEST_F(PlayConnection, AClientThatNeverAnswersEndsTheWaitWithABox) {
    Play();
    Disconnect(0x30014);
    WaitForMessage<to_client::ReqPadInfo>();
    // The longer limit covers the window's own time-out; once the box stands, the ordinary waits
    // in ExpectBoxThenExit find it.
    ui.Within(kUnanswered).Wait("text=播放失败.错误码：196628");
    ExpectBoxThenExit("播放失败.错误码：196628");

    const sim::Phone platform("PAD0002");
    OpenAsking(platform, "");
    ui.Within(kUnanswered).Wait("text=播放失败");
    ExpectBoxThenExit("播放失败");
}

TEST_F(PlayConnection, AClientWithoutTheDeviceEndsTheWaitForASessionAtOnce) {
    const sim::Phone platform("PAD0002");
    OpenAsking(platform, "");
    client.Send(to_viewer::ApassSessionIdInfo{""});
    // Well before the window would stop waiting for an answer.
    ui.Within(std::chrono::seconds(5)).Wait("text=播放失败");
    ExpectBoxThenExit("播放失败");
}

TEST_F(PlayConnection, AnExpiredLoginAndADisabledDeviceAreTheClientsBusiness) {
    Play();
    Disconnect(0x3000D);
    // An expired login is passed to the client and the window leaves without a box to confirm; a
    // disabled device is reported to the client and also told to the user.
    WaitForPosted({WM_PC_EXIT_PROGRAM, 1, 0});
    // The first viewer must be gone before Play starts another for the second case.
    WaitForExit();

    Play();
    Disconnect(0x30008);
    WaitForPosted({WM_PC_PAD_INFO_SYNC, 1, 101});
    ExpectBoxThenExit("云手机已被禁用");
}

TEST_F(PlayConnection, SaysSoWhenTheDeviceCannotBeReached) {
    TakeDown(1);
    Open();
    ExpectBoxThenExit("播放失败");
    EXPECT_EQ(WaitForReport("app_player_stream")["status"], "false");
}

TEST_F(PlayConnection, WhileAPhoneKeepsItWaitingTheWindowAnswersMovesAndClosesAtOnce) {
    // One takes the connection and says nothing; the other's listen queue is full, so the connection waits to open.
    for (const char* state : {"silent", "full"}) {
        Steer(phone, base::Format(R"({"kind":"transport","transport":1,"state":"%s"})", state));
        Open();
        ui.Wait("lab_load");
        const driver::StallWatch watch(client.ViewerWindow());
        const RECT before = WindowRect();
        ui.Drag("lab_padName", POINT{before.left + 200, before.top + 60});
        // The title is dragged to 200 pixels right of the window's old left edge, so the window
        // moves by 200 less the distance at which it was gripped; over 100 proves that it
        // followed.
        Require([&] { return WindowRect().left > before.left + 100; }, std::string("the window to follow: ") + state);
        // Had the connection been settled by now, the move and the gap would say nothing about a
        // window that is waiting.
        EXPECT_TRUE(ui.Has("lab_load")) << "still connecting: " << state;
        EXPECT_LT(watch.LongestGapMs(), 1000) << state;

        ui.Click("close_btn");
        const auto clicked = std::chrono::steady_clock::now();
        EXPECT_EQ(WaitForExit(), 0) << state;
        // The clock starts after the click has returned, so the time spent finding the button does
        // not count against the window.
        EXPECT_LT(std::chrono::steady_clock::now() - clicked, std::chrono::seconds(2)) << state;
    }
}

TEST_F(PlayConnection, FollowsTheDevicesEvents) {
    Play();
    Steer(phone, R"({"kind":"delay","delay":151})");
    Steer(phone, R"({"kind":"controlMode","mode":0})");
    ui.WaitText("label_network_delay", "151ms");
    ui.Wait("control_mode");
    ui.SaveShot("play-watching");

    Steer(phone, R"({"kind":"camera","width":640,"height":480})");
    Steer(phone, R"({"kind":"microphone"})");
    EXPECT_EQ(WaitForMessage<to_client::ShowCamera>().height, 480);
    EXPECT_EQ(WaitForMessage<to_client::Microphone>().open, 1);

    Steer(phone, R"({"kind":"forceControl"})");
    ui.Wait("text=是否请求强制控制");
    ui.Click("yes_button");
    // The user's yes must reach the phone as a grant of 1, not merely close the box.
    EXPECT_EQ(WaitForInput(phone, "grant")[0]["value"], 1);

    Steer(phone, R"({"kind":"controlTime","seconds":0})");
    ExpectBoxThenExit("云手机的剩余控制时间不足");
}
