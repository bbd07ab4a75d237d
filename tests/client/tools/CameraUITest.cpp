// What a device's request for the camera shows over its window, and which camera it starts.
#include "media/CameraUI.h"
#include "StandInCamera.h"
#include "base/CurrentUser.h"
#include "base/UserSettings.h"
#include "driver/Driver.h"
#include "play/PlayWindows.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <latch>
#include <mutex>

using driver::Driver;

namespace {

// Stands in for the play window; hidden, so that it shows in no picture.
class Owner : public XBaseUI {
public:
    Owner() : XBaseUI(nullptr, "PadViewer/xml/PlayCloseMsgBox.xml", "Owner") { CreateWnd(); }
};

// A play window whose thread has stopped answering, until it is let go.
class HungWindow {
public:
    HungWindow() { m_created.wait(); }
    ~HungWindow() { LetGo(); }
    HWND Handle() const { return m_window; }
    void LetGo() {
        std::call_once(m_once, [this] { m_letGo.count_down(); });
    }

private:
    HWND m_window = nullptr;
    std::latch m_created{1};
    std::latch m_letGo{1};
    std::once_flag m_once;
    std::jthread m_thread{[this] {
        m_window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr, nullptr, nullptr);
        m_created.count_down();
        m_letGo.wait();
        DestroyWindow(m_window);
    }};
};

class CameraChooser : public testing::Test {
protected:
    CameraChooser() { base::SetCurrentUser({7, "demo user"}); }

    // Opens the camera for a device while `steps` work the windows from another thread.
    void Open(const std::function<void(const Driver&)>& steps, HWND playWindow = nullptr) {
        std::atomic<bool> done = false;
        std::jthread user([&] {
            try {
                steps(Driver().InProcess(GetCurrentProcessId()));
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what();
            }
            done = true;
        });
        // As the play windows pass it on: a play window that does not answer gives way to the main window.
        OpenCamera(play_window::AnsweringOwner(playWindow ? playWindow : owner.GetHWND()), {"PAD0001", 199, 640, 480},
                   camera);
        EXPECT_TRUE(test::WaitFor([&] { return done.load(); }));
    }

    static auto Telling(const std::string& text) {
        return [text](const Driver& ui) {
            const Driver box = ui.InWindow(ui.Wait("text=" + text).window);
            box.SaveShot("camera_" + text.substr(0, 6));
            box.Click("yes_button");
        };
    }

    Owner owner;
    test::StandInCamera driver;
    camera::CCamera camera{driver, [](const std::string&, int, std::string_view) {},
                           [](const std::string&, std::uint64_t) {}};
};

} // namespace

TEST_F(CameraChooser, TellsWhenThereIsNoCameraOrItIsNotAllowed) {
    driver.cameras.clear();
    Open(Telling("未检测到摄像头，无法使用该功能"));
    driver.cameras = {{"usb#a}", "摄像头", 0}};
    Open(Telling("检测到摄像头权限未开启，可在系统设置-常用设置-管理云手机权限中开启。"));
    EXPECT_EQ(driver.opened, 0);
}

TEST_F(CameraChooser, APlayWindowThatDoesNotAnswerOwnsNothing) {
    ASSERT_TRUE(prefs::Set(prefs::kCameraOpen, true));
    // The chooser, then the notice of a PC without a camera.
    const std::pair<const char*, const char*> cases[] = {{"text=外接摄像头", "btn_cancer"},
                                                         {"text=未检测到摄像头，无法使用该功能", "yes_button"}};
    driver.cameras = {{"usb#a}", "外接摄像头", 0}};
    for (const auto& [shown, answer] : cases) {
        HungWindow hung;
        Open(
            [&, shown = shown, answer = answer](const Driver& ui) {
                const HWND window = ui.Wait(shown).window;
                EXPECT_NE(GetWindow(window, GW_OWNER), hung.Handle());
                // Owned by the hung window, it would answer no click until that one answers again.
                hung.LetGo();
                ui.InWindow(window).Click(answer);
            },
            hung.Handle());
        driver.cameras.clear();
    }
    EXPECT_EQ(driver.opened, 0);
}

TEST_F(CameraChooser, StartsTheChosenCameraAndRemembersIt) {
    ASSERT_TRUE(prefs::Set(prefs::kCameraOpen, true));
    ASSERT_TRUE(prefs::Set(prefs::kCameraAskAgain, true));
    driver.cameras = {{"usb#front}", "内置摄像头", 3}, {"usb#stand-in}", "外接高清摄像头 USB Camera", 0}};
    Open([](const Driver& ui) {
        const Driver chooser = ui.InWindow("CameraUI");
        chooser.WaitSelected(driver::Target("camera"));
        chooser.SaveShot("camera_chooser");
        chooser.Click("text=外接高清摄像头 USB Camera");
        chooser.Click("opt_save");
        chooser.Click("btn_ok");
        chooser.WaitNoWindow();
    });
    EXPECT_EQ(camera.GetPadCode(), "PAD0001");
    EXPECT_EQ(prefs::Get(prefs::kCameraId), "usb#stand-in}");
    EXPECT_FALSE(prefs::Get(prefs::kCameraAskAgain));

    // Next time it starts without asking.
    camera.Stop();
    Open([](const Driver&) {});
    EXPECT_EQ(camera.GetPadCode(), "PAD0001");
    EXPECT_EQ(driver.opened, 2);
}

TEST_F(CameraChooser, ACameraThatDoesNotOpenIsToldAndNotRemembered) {
    ASSERT_TRUE(prefs::Set(prefs::kCameraOpen, true));
    ASSERT_TRUE(prefs::Set(prefs::kCameraAskAgain, true));
    ASSERT_TRUE(prefs::Set(prefs::kCameraId, std::string()));
    driver.opens = false;
    Open([](const Driver& ui) {
        const Driver chooser = ui.InWindow("CameraUI");
        chooser.Click("opt_save");
        chooser.Click("btn_ok");
        Telling("检测到摄像头断开连接，请重新连接")(ui);
        chooser.WaitNoWindow();
    });
    EXPECT_EQ(camera.GetPadCode(), "");
    EXPECT_EQ(prefs::Get(prefs::kCameraId), "");

    // A remembered camera that no longer opens is forgotten, so that the chooser comes back.
    ASSERT_TRUE(prefs::Set(prefs::kCameraId, "usb#stand-in}"));
    Open(Telling("检测到摄像头断开连接，请重新连接"));
    EXPECT_EQ(prefs::Get(prefs::kCameraId), "");
    Open([](const Driver& ui) { ui.InWindow("CameraUI").Click("btn_cancer"); });
}

TEST_F(CameraChooser, CancellingStartsNothing) {
    ASSERT_TRUE(prefs::Set(prefs::kCameraOpen, true));
    Open([](const Driver& ui) { ui.InWindow("CameraUI").Click("btn_cancer"); });
    EXPECT_EQ(camera.GetPadCode(), "");
    EXPECT_EQ(driver.opened, 0);
}
