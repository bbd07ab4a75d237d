// Which paste board a play window has, and when one is closed, in and out of group control.
#include "base/CurrentUser.h"
#include "base/Handles.h"
#include "base/MessageWindow.h"
#include "support/Wait.h"
#include "telemetry/Report.h"
#include "tools/DeviceTools.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the play window of one device. Group control is on while devices are ticked.
struct StandInWindows : PlayWindowSink {
    bool IsGroupControl() const override { return true; }
    std::vector<PadInfo> SelectedPads() const override { return pads; }
    int SecondWindowPadId() const override { return -1; }
    HWND WindowOf(const std::string& padCode) const override { return padCode == code ? window : nullptr; }
    HWND AnsweringOwner(HWND owner) const override { return owner; }
    void ShowTipBox(const std::string&, std::string) override {}
    void ShowShutcutWaiting(const std::string&) override {}
    void SendUpdateDirImg(const std::string&, int) override {}
    void SendVideo(const std::string&, int, std::string_view) override {}
    void SendAudio(const std::string&, int, std::string_view) override {}
    void SendClipboardText(const std::string&, const std::string&) override {}
    void SendClipboardTextToAll(int, const std::string&, const std::map<int, std::string>&) override {}
    void SendLocation(const std::string&, float, float) override {}

    std::string code;
    HWND window = nullptr;
    std::vector<PadInfo> pads;
};

class PasteBoards : public testing::Test {
protected:
    PasteBoards() {
        base::SetCurrentUser({7, "demo user"});
        CMessageWindow::instance();
        windows.code = kPad.padCode;
        windows.window = m_window.get();
    }
    ~PasteBoards() override {
        tools.Stop();
        EXPECT_TRUE(test::WaitFor([] { return !FindWindowW(L"clipboard", nullptr); }));
        util::Report::instance().Stop();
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
    StandInWindows windows;
    std::vector<PadInfo>& pads = windows.pads;
    DeviceTools tools{windows};
};

} // namespace

TEST_F(PasteBoards, GroupControlLetsGoOfABoardWithoutClosingIt) {
    pads = {kPad, {.padCode = "PAD0002", .padId = 12}};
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
    pads.clear();
    tools.ClosePasteBoard(kPad.padCode);
    EXPECT_TRUE(test::WaitFor([&] { return !IsWindow(fresh); }));
}
