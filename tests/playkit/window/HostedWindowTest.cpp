#include "channel/WindowMessages.h"
#include "phone/PhoneHelpers.h"
#include "play/QuietHost.h"
#include "play/StandInClient.h"
#include "support/Wait.h"

#include "base/CurrentUser.h"
#include "base/UserSettings.h"

#include <gtest/gtest.h>

using namespace playkit;

namespace {

// Kept apart from the host, which the window takes over, so that a test can still read and change
// it. Each entry ends with a blank, which keeps "key1:3" from passing for part of "key1:30 ".
struct Group {
    std::string heard;
    int notConnected = 0;
};

class GroupHost final : public test::QuietHost {
public:
    explicit GroupHost(Group& group) : m_group(group) {}

    int NotConnectedCount() override { return m_group.notConnected; }
    void OnConnectCheckDone() override { m_group.heard += "checked "; }
    void OnPlayStopped() override { m_group.heard += "stopped "; }
    void MirrorKey(int action, int code) override { m_group.heard += base::Format("key%d:%d ", action, code); }
    void MirrorText(std::string_view text) override { m_group.heard += "text:" + std::string(text) + ' '; }
    void MirrorPadTouch(const VideoView&, wire::TouchAction action, player::Point point) override {
        m_group.heard += base::Format("touch%d:%d,%d ", static_cast<int>(action), point.x, point.y);
    }
    void SendModeScript(int code) override { m_group.heard += base::Format("mode%d ", code); }

private:
    Group& m_group;
};

// The window lives in the test's own process, as in synchronised play.
class PlayHosted : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the window goes while the group, client
    // and phone that it uses still exist. Without an opened window the handle is null and the call
    // just fails.
    ~PlayHosted() override { DestroyWindow(m_handle); }

    PlayWnd& Open() {
        m_params.bSyncMode = 1;
        PlayWnd& window = test::OpenPlayWindow(m_params, std::make_unique<GroupHost>(m_group));
        m_handle = window.Handle();
        // The window is handed out once the video has a frame, as a touch is given in the
        // picture's coordinates and needs one to land on.
        EXPECT_TRUE(test::WaitFor([&] { return !window.Find<CVideoImageUI>("video")->View().frame.IsEmpty(); }));
        return window;
    }

    bool WaitForHeard(const std::string& text) {
        return test::WaitFor([&] { return m_group.heard.ends_with(text); });
    }

    bool WaitForPosted(UINT message) {
        return test::WaitFor([&] {
            return std::ranges::count(m_client.PostedToMainWindow(), test::StandInClient::Posted{message}) > 0;
        });
    }

    // The order matters: the parameters are made from the client and the phone, so both must be
    // declared before them.
    sim::Phone m_phone{"PAD0001"};
    test::StandInClient m_client;
    channel::PlayParams m_params = m_client.ParamsFor(m_phone);
    Group m_group;
    HWND m_handle = nullptr;
};

} // namespace

TEST_F(PlayHosted, TheGroupGetsTheUsersInputButNothingDuringAMacro) {
    PlayWnd& window = Open();
    SendMessageW(m_handle, WM_KEYDOWN, 'A', 0);
    // The picture starts at (4, 40) in the window, so this press is (10, 20) for the group.
    SendMessageW(m_handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4 + 10, 40 + 20));
    window.SetMacroMode(true);
    SendMessageW(m_handle, WM_KEYDOWN, 'B', 0);
    window.Input().SendText("x");
    // Entering macro mode lets go of what the user held, hence key2:30 and touch1 at the last
    // point. The B key and the text that come after leave no entry.
    EXPECT_EQ(m_group.heard, "key1:30 touch0:10,20 key2:30 touch1:10,20 ");
}

TEST_F(PlayHosted, KeysHeldWhenTheConnectionDropsAreLetGoOnTheGroup) {
    PlayWnd& window = Open();
    SendMessageW(m_handle, WM_KEYDOWN, 'A', 0);
    SendMessageW(m_handle, WM_KEYDOWN, 'B', 0);
    test::Steer(m_phone, R"({"kind":"disconnect","code":196612})");
    // The keys must be let go after the window knows of the loss; otherwise this would test an
    // ordinary release.
    ASSERT_TRUE(test::WaitFor([&] { return !window.Input().IsOnline(); }));

    SendMessageW(m_handle, WM_KEYUP, 'A', 0);
    EXPECT_TRUE(WaitForHeard("key2:30 "));
    // A is released by its own key-up and B by the loss of focus, so each is let go once on the
    // group even though the device is gone.
    SendMessageW(m_handle, WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(m_group.heard, "key1:30 key1:48 key2:30 key2:48 ");
}

TEST_F(PlayHosted, TheModeButtonOfAnIosDeviceTellsTheGroupAndTouchesNothing) {
    m_params.padType = "IOS";
    m_params.padGrade = "5";
    PlayWnd& window = Open();
    const RECT button = window.Find("btn_mode")->GetPos();
    const LPARAM middle = MAKELPARAM((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    SendMessageW(m_handle, WM_MOUSEMOVE, 0, middle);
    SendMessageW(m_handle, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(m_handle, WM_LBUTTONUP, 0, middle);
    ASSERT_TRUE(WaitForHeard("mode17 "));
    EXPECT_EQ(m_group.heard.find("touch"), std::string::npos) << m_group.heard;
}

TEST_F(PlayHosted, WaitsForItsGroupOnlySoLongAndTellsOfAnEndWhileDisconnected) {
    PlayWnd& window = Open();
    // The count stays at 1, so the check can't end by success: it has to run out, then tell the
    // host and post the timeout to the main window.
    m_group.notConnected = 1;
    window.CheckGroup(3);
    ASSERT_TRUE(WaitForHeard("checked "));
    EXPECT_TRUE(WaitForPosted(WM_PC_SYNC_CONNECT_TIMEOUT));

    test::Steer(m_phone, R"({"kind":"disconnect","code":196614})");
    // Closing comes after the stop has been heard, so that the window ends while disconnected and
    // still has to tell the main window.
    ASSERT_TRUE(WaitForHeard("stopped "));
    window.ClosePlayWindow();
    EXPECT_TRUE(WaitForPosted(WM_PC_SYNC_MAIN_CLOSED));
}

TEST_F(PlayHosted, TheInputMethodTypesOnlyWhileTheDeviceHasAFieldOpen) {
    base::SetCurrentUser({7, test::StandInClient::kAccount});
    ASSERT_TRUE(prefs::Set(prefs::kInputLocal, true));
    Open();
    // No input context on the window means that the input method can't compose there; the phone's
    // cursor states below attach one and take it away again.
    EXPECT_EQ(ImmGetContext(m_handle), nullptr);

    test::Steer(m_phone, R"({"kind":"cursor","state":32767})");
    HIMC context = nullptr;
    ASSERT_TRUE(test::WaitFor([&] { return (context = ImmGetContext(m_handle)) != nullptr; }));
    // The last character is a surrogate pair, so the string has four units. The call below wants
    // bytes, hence size times 2, and the pair must arrive as one character at phone and group.
    std::wstring composed = L"你好𠮷";
    ImmSetOpenStatus(context, TRUE);
    ASSERT_TRUE(ImmSetCompositionStringW(context, SCS_SETSTR, composed.data(), composed.size() * 2, nullptr, 0));
    // Completing turns the composition into its result, as a user does by accepting the input
    // method's proposal.
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    EXPECT_EQ(test::WaitForInput(m_phone, "text")[0]["text"], "你好𠮷");
    EXPECT_EQ(m_group.heard, "text:你好𠮷 ");

    test::Steer(m_phone, R"({"kind":"cursor","state":32764})");
    EXPECT_TRUE(test::WaitFor([&] { return !ImmGetContext(m_handle); }));
}
