// How the requests of played devices start and stop the captures, and what the user is told.
#include "media/MediaTools.h"
#include "StandInCamera.h"
#include "StandInMicrophone.h"
#include "base/CurrentUser.h"
#include "base/Guarded.h"
#include "base/Handles.h"
#include "base/IniFile.h"
#include "base/Path.h"
#include "driver/Driver.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <map>

using test::WaitFor;

namespace {

// Stands in for the play windows: one per device, and what each was sent.
class Devices : public PlayedDevices {
public:
    // The lock is held to the end of the statement, so Video never sees half an entry while frames
    // come in from another thread.
    void SendVideo(const std::string& padCode, int, std::string_view frame) override {
        *m_video.Lock() += padCode + ":" + std::to_string(frame.size()) + " ";
    }
    void SendAudio(const std::string&, int, std::string_view) override {}
    // PAD0001 alone has a window; any other code acts as a device whose window has gone.
    HWND WindowOf(const std::string& padCode) const override { return padCode == "PAD0001" ? m_window.get() : nullptr; }
    // The given window is handed back unchanged, so here each one counts as answering.
    HWND AnsweringOwner(HWND window) const override { return window; }
    std::vector<PadInfo> Group() const override { return {}; }
    int SecondWindowPadId() const override { return -1; }
    void SendClipboardText(int, const std::string&, const std::string&) override {}
    void SendClipboardTexts(int, const std::string&, const std::map<int, std::string>&) override {}
    void SendLocation(const std::string&, float, float) override {}

    std::string Video() const { return m_video.Snapshot(); }

private:
    // Made without WS_VISIBLE, so it can own message boxes without appearing itself.
    const base::UniqueWindow m_window{
        CreateWindowExW(0, L"STATIC", L"PAD0001", WS_POPUP, 0, 0, 360, 640, nullptr, nullptr, nullptr, nullptr)};
    base::Guarded<std::string> m_video;
};

class Tools : public testing::Test {
protected:
    // Members are built before this body runs, so the user is set for the tests but not yet while
    // MediaTools is constructed.
    Tools() { base::SetCurrentUser({7, "demo user"}); }

    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this function;
    // the test goes on.
    static void Set(const char* section, const char* key, const std::string& value) {
        ASSERT_TRUE(base::IniFile(util::Path::GetUserSystemIniPath()).SetText(section, key, value));
    }

    // The order of the members matters. The references must be taken while the pointers still own
    // the drivers, because the moves into MediaTools leave both pointers null. As the last member,
    // tools is also destroyed first, while devices still exists.
    Devices devices;
    std::unique_ptr<test::StandInCamera> cameraDriver = std::make_unique<test::StandInCamera>();
    std::unique_ptr<test::StandInMicrophone> microphoneDriver = std::make_unique<test::StandInMicrophone>();
    test::StandInCamera& camera = *cameraDriver;
    test::StandInMicrophone& microphone = *microphoneDriver;
    MediaTools tools{devices, std::move(cameraDriver), std::move(microphoneDriver)};
};

} // namespace

TEST_F(Tools, TheMicrophoneFollowsTheRequestsOfDevicesThatHaveAWindow) {
    struct Case {
        const char* padCode;
        int command, open;
        const char* allowed;
        bool recording;
    };
    // The rows run in order on the same tools, so each starts from the state the one before left.
    // Command 212 neither starts a recording, in the second row, nor stops one, in the fifth.
    const Case cases[] = {
        {"PAD0001", 211, 1, "0", false},
        {"PAD0001", 212, 1, "1", false},
        {"PAD0002", 211, 1, "1", false}, // its window has gone
        {"PAD0001", 211, 1, "1", true},
        {"PAD0001", 212, 0, "1", true},
        {"PAD0001", 211, 0, "1", false},
        {"PAD0001", 211, 1, "1", true},
        // A request that comes when the window has gone stops the capture for that device only.
        {"PAD0002", 211, 0, "1", true},
    };
    for (const Case& c : cases) {
        // The setting is written anew before each request, so a change to it has to take effect
        // without a restart.
        Set("MicroPhone", "open", c.allowed);
        tools.ShowMicroPhone(c.padCode, c.command, c.open);
        EXPECT_EQ(tools.Microphone().IsRecording(), c.recording) << c.padCode << " " << c.command << " " << c.open;
    }
    // The last row left PAD0001 recording, so this stop has something to end.
    tools.StopCapture("PAD0001");
    EXPECT_FALSE(tools.Microphone().IsRecording());
    EXPECT_EQ(microphone.open, 0);
}

TEST_F(Tools, ACameraThatGoesQuietIsStoppedAndTheUserIsTold) {
    Set("Camera", "open", "1");
    // With a camera already remembered, no chooser comes up that the user thread would have to
    // answer.
    Set("Camera", "id", "usb#stand-in}");
    camera.framesLeft = 4;
    std::atomic<bool> told = false;
    // The box is answered from a second thread, so the test's own thread stays free for the
    // request. The flag is declared before the thread, which joins when destroyed, and so outlives
    // it.
    const std::jthread user([&] {
        const driver::Driver ui = driver::Driver().InProcess(GetCurrentProcessId());
        const driver::Driver box = ui.InWindow(ui.Wait("text=检测到摄像头断开连接，请重新连接").window);
        box.SaveShot("camera-gone");
        box.Click("yes_button");
        told = true;
    });
    // A picture size that the device left out is the usual one.
    tools.ShowCamera("PAD0001", 199, 1, 0, 720);
    ASSERT_TRUE(WaitFor([&] { return told.load(); }));
    EXPECT_EQ(tools.Camera().GetPadCode(), "");
    EXPECT_EQ(camera.open, 0);
    // Frames did arrive before the silence, so the camera was really running and did not just fail
    // to open.
    EXPECT_TRUE(devices.Video().starts_with("PAD0001:"));
}

TEST_F(Tools, ACameraStopsOnlyForTheDeviceThatItFeeds) {
    Set("Camera", "open", "1");
    Set("Camera", "id", "usb#stand-in}");
    tools.ShowCamera("PAD0001", 199, 1, 640, 480);
    ASSERT_TRUE(WaitFor([&] { return tools.Camera().GetPadCode() == "PAD0001"; }));

    // Others withdraw their requests or lose their windows.
    tools.ShowCamera("PAD0002", 199, 0, 640, 480);
    tools.StopCapture("PAD0003");
    // This is the length of the log, not of the frames: an entry like "PAD0001:1234 " has 13
    // characters, so more than 100 takes eight of them.
    ASSERT_TRUE(WaitFor([&] { return devices.Video().size() > 100; }));
    EXPECT_EQ(tools.Camera().GetPadCode(), "PAD0001");

    // Its window has gone.
    tools.StopCapture("PAD0001");
    // The stop is waited for, since it need not be finished when StopCapture returns.
    ASSERT_TRUE(WaitFor([&] { return tools.Camera().GetPadCode().empty(); }));
    EXPECT_EQ(camera.open, 0);
}

TEST_F(Tools, ACameraChosenAfterTheRequestWasWithdrawnDoesNotKeepRunning) {
    Set("Camera", "open", "1");
    std::atomic<bool> chosen = false;
    const std::jthread user([&] {
        const driver::Driver chooser = driver::Driver().InProcess(GetCurrentProcessId()).InWindow("CameraUI");
        // Waiting for the button makes sure that the chooser is open, so the withdrawal falls
        // between the request and the choice.
        chooser.Wait("btn_ok");
        tools.ShowCamera("PAD0001", 199, 0, 640, 480);
        chooser.Click("btn_ok");
        chooser.WaitNoWindow();
        chosen = true;
    });
    // The request comes from this thread while the user thread withdraws it, so the two calls for
    // PAD0001 overlap on purpose.
    tools.ShowCamera("PAD0001", 199, 1, 640, 480);
    ASSERT_TRUE(WaitFor([&] { return chosen.load(); }));
    // The choice still opens the camera once. That count stays at 1, while the checks below want
    // it closed again and feeding no device.
    ASSERT_TRUE(WaitFor([&] { return camera.opened == 1; }));
    EXPECT_EQ(tools.Camera().GetPadCode(), "");
    EXPECT_EQ(camera.open, 0);
}
