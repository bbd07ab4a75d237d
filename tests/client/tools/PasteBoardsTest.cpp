// Which paste board a play window has, and when one is closed, in and out of group control.
#include "base/CurrentUser.h"
#include "base/Handles.h"
#include "base/MessageWindow.h"
#include "play/PlayWndMgr.h"
#include "support/Wait.h"
#include "telemetry/Report.h"
#include "tools/DeviceTools.h"

#include <gtest/gtest.h>

namespace {

// Group control, with the test in the place where its windows live.
struct StandInGroup : PlayTarget, GroupControl {
    PlayTarget* SyncTarget() override { return this; }
    bool Open(const channel::PlayParams&) override { return true; }
    bool IsReachable(const std::string&) const override { return true; }
    void Send(const std::string&, const channel::to_viewer::Any&) override {}
    void Close(const std::string&) override {}
};

// Group control is on while devices are ticked.
struct Ticked : PlayDeviceList {
    std::vector<PadInfo> GetSelectedPads() const override { return *pads; }
    std::shared_ptr<std::vector<PadInfo>> pads = std::make_shared<std::vector<PadInfo>>();
};

class PasteBoards : public testing::Test {
protected:
    PasteBoards() {
        base::SetCurrentUser({7, "demo user"});
        CMessageWindow::instance();
        PlayPeers& peers = PlayPeers::instance();
        peers.group = std::make_unique<StandInGroup>();
        auto ticked = std::make_unique<Ticked>();
        pads = ticked->pads;
        peers.devices = std::move(ticked);
        EXPECT_TRUE(PlayWndMgr::instance().PlayPad(kPad, {}));
        PlayWndMgr::instance().OnWndCreated(kPad.padCode, m_window.get());
    }
    ~PasteBoards() override {
        tools.Stop();
        EXPECT_TRUE(test::WaitFor([] { return !FindWindowW(L"clipboard", nullptr); }));
        PlayWndMgr::instance().Stop();
        util::Report::instance().Stop();
        PlayPeers::instance().devices = std::make_unique<PlayDeviceList>();
        PlayPeers::instance().group = std::make_unique<GroupControl>();
    }

    // The board over the play window once it shows.
    HWND OpenBoard() {
        tools.ShowClipboard(kPad.padCode, kPad.padId, 0, false);
        HWND board = nullptr;
        EXPECT_TRUE(test::WaitFor([&] {
            board = FindWindowW(L"clipboard", nullptr);
            return board && IsWindowVisible(board);
        }));
        return board;
    }
    // Until what was posted to the UI thread so far, closes among it, has run.
    static void Settle() {
        auto done = std::make_shared<bool>(false);
        CMessageWindow::instance().PostTask(HWND{}, [done] { *done = true; });
        EXPECT_TRUE(test::WaitFor([&] { return *done; }));
    }

    static inline const PadInfo kPad{.padCode = "PAD0001", .padId = 11, .padName = "云手机01"};
    const base::UniqueWindow m_window{
        CreateWindowExW(0, L"STATIC", L"PAD0001", WS_POPUP, 0, 0, 360, 640, nullptr, nullptr, nullptr, nullptr)};
    std::shared_ptr<std::vector<PadInfo>> pads;
    DeviceTools tools;
};

} // namespace

TEST_F(PasteBoards, GroupControlLetsGoOfABoardWithoutClosingIt) {
    *pads = {kPad, {.padCode = "PAD0002", .padId = 12}};
    const HWND dropped = OpenBoard();
    tools.ClosePasteBoard(kPad.padCode);
    Settle();
    EXPECT_TRUE(IsWindow(dropped) && IsWindowVisible(dropped));

    // The window's next request opens a board of its own, and the one let go of makes way.
    tools.ShowClipboard(kPad.padCode, kPad.padId, 0, false);
    ASSERT_TRUE(test::WaitFor([&] { return !IsWindow(dropped); }));
    const HWND fresh = OpenBoard();
    EXPECT_NE(fresh, dropped);

    // Outside group control the board closes.
    pads->clear();
    tools.ClosePasteBoard(kPad.padCode);
    EXPECT_TRUE(test::WaitFor([&] { return !IsWindow(fresh); }));
}
