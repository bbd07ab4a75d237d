// Phones that ask the real client for its camera and microphone.
#include "base/BinaryText.h"
#include "base/CurrentUser.h"
#include "base/UserSettings.h"
#include "decoding/Decoding.h"
#include "e2e/ClientTest.h"
#include "e2e/Playing.h"

using namespace test;

namespace {

class Media : public ClientTest {
protected:
    Media() : ClientTest(3) {}

    // The permission is stored for the current user, so this process first takes on the demo
    // account's id from the simulator. The tests call it before logging in, so the client finds
    // the setting in place.
    void SetAllowed(const prefs::FlagRow& permission, bool open) const {
        base::SetCurrentUser({simulator.Device("PAD0001")["userId"].asInt64(), "demo"});
        ASSERT_TRUE(prefs::Set(permission, open));
    }

    static std::string Code(int number) { return base::Format("PAD%04d", number); }

    void Ask(int number, std::string_view event) const {
        simulator.Post("/sim/devices/" + Code(number) + "/events", *base::ParseJson(event));
    }

    std::string Received(int number, const char* kind) const {
        // The simulator hands over everything received so far as Base64. A phone that got nothing
        // yields an empty string, which the tests for a refused microphone and a missing camera
        // rely on.
        const Json::Value media = simulator.Get("/sim/devices/" + Code(number) + "/" + kind);
        return CommonUtil::Base64Decode(media["data"].asString()).value_or("");
    }

    bool WaitForSound(int number, int frames) const {
        return WaitFor([&] { return DecodeAac(Received(number, "audio")).frames >= frames; });
    }

    static bool WaitForLog(const std::string& line) {
        return WaitFor([&] { return Client::Log().find(line) != std::string::npos; });
    }
};

} // namespace

TEST_F(Media, TheMicrophoneFeedsEveryPhoneThatAsksUntilItsWindowCloses) {
    SetAllowed(prefs::kMicrophoneOpen, true);
    LogInAsDemo();
    ui.Click(OnTile(1));
    WaitForVideo(1);
    ui.Click(OnTile(2));
    WaitForVideo(2);

    Ask(1, R"({"kind":"microphone"})");
    Ask(2, R"({"kind":"microphone"})");
    ASSERT_TRUE(WaitForSound(1, 3));
    ASSERT_TRUE(WaitForSound(2, 3));
    const DecodedAudio audio = DecodeAac(Received(1, "audio"));
    EXPECT_EQ(audio.errors, 0);
    EXPECT_EQ(audio.sampleRate, 8000);
    EXPECT_EQ(audio.channels, 2);

    // The other phone keeps hearing when one window closes; the last one ends the recording.
    PlayWindowOf(1).Click("close_btn");
    ui.WaitGone(OnTile(1, "lab_play_ico"));
    // Counted after the first window has gone, as the sound is kept from the start of the test. If
    // 40 frames have come, the next wait asks for 43, which only sound sent after the closing can
    // provide.
    const int heard = DecodeAac(Received(2, "audio")).frames;
    EXPECT_TRUE(WaitForSound(2, heard + 3));
    // Checked once phone 2 has demonstrably heard more, so the recording had the chance to stop
    // wrongly when the first window closed.
    EXPECT_EQ(Client::Log().find("StopRecord"), std::string::npos);
    PlayWindowOf(2).Click("close_btn");
    EXPECT_TRUE(WaitForLog("StopRecord"));
}

TEST_F(Media, EveryPhoneOfAGroupHearsTheMicrophoneOfTheOneThatLeads) {
    SetAllowed(prefs::kMicrophoneOpen, true);
    LogInAsDemo();
    ui.Wait(OnTile(1));
    ui.Click("opt_sel_all");
    ui.Click("btn_sync");
    WaitForVideo(1);
    // Only the leading phone asks, yet the loop expects sound on all three.
    Ask(1, R"({"kind":"microphone"})");
    for (int number = 1; number <= 3; ++number) {
        ASSERT_TRUE(WaitForSound(number, 3)) << number;
        EXPECT_EQ(DecodeAac(Received(number, "audio")).errors, 0) << number;
    }

    Ask(1, R"({"kind":"microphone","open":0})");
    EXPECT_TRUE(WaitForLog("StopRecord"));
}

TEST_F(Media, AMicrophoneThatIsNotAllowedStaysOff) {
    LogInAsDemo();
    ui.Click(OnTile(1));
    WaitForVideo(1);
    Ask(1, R"({"kind":"microphone"})");
    // The log line shows that the request was dealt with. Without this wait, silence could just
    // mean that it had not been handled yet.
    ASSERT_TRUE(WaitForLog("the microphone is not allowed"));
    EXPECT_EQ(Received(1, "audio"), "");
}

TEST_F(Media, APhoneThatAsksForTheCameraOfAPcWithoutOneIsToldSo) {
    SetAllowed(prefs::kCameraOpen, true);
    LogInAsDemo();
    ui.Click(OnTile(1));
    WaitForVideo(1);
    Ask(1, R"({"kind":"camera","type":199,"open":1,"width":640,"height":480})");
    // The inner wait finds the box by its text, and the outer driver is then tied to that one
    // window, so the click and the wait for its end concern no other box.
    const driver::Driver box = ui.InWindow(ui.InWindow("MsgBox").Wait("text=未检测到摄像头，无法使用该功能").window);
    driver::Driver().SaveShot("camera-missing");
    box.Click("yes_button");
    box.WaitNoWindow();
    EXPECT_EQ(Received(1, "video"), "");
}
