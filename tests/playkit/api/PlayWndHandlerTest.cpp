// A group's windows in the test's own process, as the client hosts them.
#include "playkit/PlayWndHandler.h"
#include "play/StandInClient.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

// Notes the callbacks that tell of the windows' lives.
class Host final : public playkit::PlayWndHandler {
public:
    std::string heard;
    std::map<std::string, HWND> windows;

private:
    void Note(const std::string& what) { heard += what + ' '; }

    void OnWndCreated(const char* padCode, HWND window) override {
        windows[padCode] = window;
        Note(std::string("created:") + padCode);
    }
    void OnWndDestroyed(const char* padCode) override { Note(std::string("destroyed:") + padCode); }
    void OnReplacePadCode(const char* oldCode, const char* newCode) override {
        Note(std::string("replaced:") + oldCode + '>' + newCode);
    }
    void OnRecvSyncPadRemoved(int padId) override { Note("removed:" + std::to_string(padId)); }
    void OnShowSyncExitWarn() override { Note("warn"); }
    void OnReport(const char* event, const char*) override {
        if (std::string_view(event) == "shutmain_report")
            Note(event);
    }

    void OnSendTouchEvent(int, int, int*, int*, int*) override {}
    void OnSendPadTouchEvent(int, int, int, int, int, int, int, int, int, int) override {}
    void OnSendMultPadTouchEvent(int, int, int, int, int, int, int, const std::vector<POINT>*, int) override {}
    void OnSendInputAccelerometer(float, float, float) override {}
    void OnSendInputString(const char*, int) override {}
    void OnSendClipboardEvent(int, const char*, int) override {}
    void OnRecvModeScript(int, const char*, const char*) override {}
    void OnRecvOpenCamera(const char*, int, int, int, int) override {}
    void OnRecvOpenMicrophone(const char*, int, int) override {}
    void OnSendKeyEvent(int, int) override {}
    void GetNotConnectDevCnt(int* count) override { *count = 0; }
    void OnRecvNotConnectDevCnt(int) override {}
    void OnRecvPlayStatus(int, bool) override {}
    void OnShowClipboard(HWND, const char*, int, int) override {}
    void OnShowGps(const char*) override {}
    void OnRecvCopyToRemote(int, int, stream::PasteTime) override {}
    void OnRankWindows() override {}
    void OnRecvRefreshApassSessionId(const char*) override {}
    void OnRecvGroupControl(int) override {}
    void OnRecvDevConnected(const char*) override {}
    void OnSaveWndSize(const char*, int) override {}
    void OnReqKeyMapping(const char*, int) override {}
    void OnSaveKeyMapping(const char*, int, const char*) override {}
    void OnReqGetPadInfo(const char*, bool) override {}
    void OnRecvRightBarState(const char*, int) override {}
    void OnRecvScreenDirectState(const char*, int) override {}
    void OnRecvReboot(const char*, int) override {}
    void OnRecvReset(const char*, int) override {}
    void OnScreenshot(const char*, int, int) override {}
    void OnPlayReport(const char*, const char*, const char*) override {}
    int GetIconId() override { return 0; }
};

class PlayWndHandlerTest : public testing::Test {
protected:
    ~PlayWndHandlerTest() override { host.DestroyWindows(); }

    channel::PlayParams Open(const sim::Phone& phone, int uType) {
        channel::PlayParams params = client.ParamsFor(phone);
        params.bSyncMode = 1;
        params.uType = uType;
        channel::PlayParamMap map;
        EXPECT_TRUE(channel::AddPlayParams(channel::WritePlayParams(params), map));
        host.Play(map);
        return params;
    }

    std::string Main() const {
        std::string code = "none";
        host.GetMainPlayPadCode(code);
        return code;
    }
    std::string Second() const {
        std::string code = "none";
        host.GetSecondPlayPadCode(code);
        return code;
    }

    sim::Phone first{"PAD0001"};
    sim::Phone second{"PAD0002"};
    sim::Phone third{"PAD0003"};
    test::StandInClient client;
    Host host;
};

TEST_F(PlayWndHandlerTest, TheQueriesFindEachWindowByItsDevice) {
    EXPECT_EQ(Main(), "none");
    EXPECT_FALSE(host.IsExit(1, true));
    const channel::PlayParams leading = Open(first, 0);
    const channel::PlayParams following = Open(second, 1);
    EXPECT_EQ(host.GetAmount(), 2);
    EXPECT_EQ(Main(), "PAD0001");
    EXPECT_EQ(Second(), "PAD0002");
    EXPECT_TRUE(host.IsExitDev(following.padId));
    EXPECT_FALSE(host.IsExitDev(following.padId + 1000));
    EXPECT_TRUE(test::WaitFor([&] { return host.IsDevConnected(leading.padId); }));
    EXPECT_FALSE(host.IsDevConnected(following.padId + 1000));

    const HWND window = host.windows.at("PAD0001");
    ShowWindow(window, SW_MINIMIZE);
    EXPECT_TRUE(host.IsExitDev(leading.padId));
    EXPECT_TRUE(IsIconic(window));
    EXPECT_TRUE(host.IsExit(leading.padId, true));
    EXPECT_FALSE(IsIconic(window));
}

TEST_F(PlayWndHandlerTest, TheSecondWindowTakesAnotherDeviceAndClosingTheMainOneEndsBoth) {
    Open(first, 0);
    const channel::PlayParams former = Open(second, 1);
    host.heard.clear();
    Open(third, 1);
    EXPECT_EQ(host.heard, "replaced:PAD0002>PAD0003 removed:" + std::to_string(former.padId) + ' ');
    EXPECT_EQ(host.GetAmount(), 2);
    EXPECT_EQ(Second(), "PAD0003");
    EXPECT_FALSE(host.IsExitDev(former.padId));

    host.heard.clear();
    host.ExitSync();
    ASSERT_TRUE(test::WaitFor([&] { return host.GetAmount() == 0; })) << host.heard;
    EXPECT_EQ(host.heard, "destroyed:PAD0001 warn shutmain_report destroyed:PAD0003 ");
    EXPECT_EQ(Main(), "none");
}

} // namespace
