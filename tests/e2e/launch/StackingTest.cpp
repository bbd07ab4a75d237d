// Play windows that overlap, as a user leaves them: a click brings any of them forward, and the windows beside one
// stay with it, under whatever comes above it.

#include "e2e/ClientTest.h"
#include "e2e/Playing.h"

using namespace test;

namespace {

constexpr UINT kInPlace = SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE;
constexpr int kCorner = 8;
// Farther from a click than the system's double-click area reaches.
constexpr int kClearOfTheClick = 8;
// Frames that the picture stays whole for, about a third of a second.
constexpr int kFramesSeen = 10;

POINT CaptionOf(const driver::Driver& window);
bool IsAbove(HWND upper, HWND lower);

class Stacking : public ClientTest {
protected:
    // The device's window, moved there without being brought forward.
    driver::Driver PlayAt(int number, POINT place) {
        ui.Click(OnTile(number));
        const HWND window = WaitForVideo(number).handle;
        SetWindowPos(window, nullptr, place.x, place.y, 0, 0, kInPlace);
        return driver::Driver().InWindow(window);
    }

    bool Receives(int number, const std::string& text) const {
        return WaitFor([&] {
            return base::WriteJson(simulator.Get(base::Format("/sim/devices/PAD%04d/input", number))).find(text) !=
                   std::string::npos;
        });
    }

    struct OpenBar {
        HWND window = nullptr;
        RECT whole{};
        // Inside its round corners, which let through what lies beneath.
        RECT inside{};
        driver::Screenshot seen;

        driver::Screenshot Seen() const { return driver::Screenshot(inside); }
    };

    // With the play window in front.
    static OpenBar OpenMoreBar(const driver::Driver& window) {
        window.Click("btn_more_bar");
        const driver::Driver moreBar = driver::Driver().InWindow("MoreBarWnd");
        moreBar.Wait("btn_shake");
        OpenBar bar{.window = moreBar.WaitWindow().handle, .whole = moreBar.WaitWindow().rect};
        bar.inside = bar.whole;
        InflateRect(&bar.inside, -kCorner, -kCorner);
        bar.seen = bar.Seen();
        return bar;
    }

    // Clicks a spot that can be seen, where the driver would not first bring the window forward itself.
    void ClickAt(POINT point) const { everything.Click(point); }

    // Two windows, the first in front and over the left of the second, whose right half stays in sight.
    std::pair<driver::Driver, driver::Driver> OneInFrontOfTheOther() {
        LogInAsDemo();
        driver::Driver one = PlayAt(1, {200, 100});
        driver::Driver other = PlayAt(2, {500, 60});
        ClickAt(CaptionOf(one));
        return {std::move(one), std::move(other)};
    }

    // Wine also raises a window over those at the pointer when its program reads a pointer event for it, and a program
    // reads them only when it next waits for its messages. The main window, busy with the click, may read the one that
    // the end of its waiting animation left it under the pointer after the device's window has come up there: it then
    // lies above that window in Wine's order alone, while the screen, the window in front and the focus are right. The
    // pointer's next move over the window, which a user's hand makes before any click there, puts Wine's order right.
    bool LiesAboveOnceThePointerMovesOverIt(const driver::Driver& window, HWND lower) const {
        everything.Hover(CaptionOf(window));
        return WaitFor([&] { return IsAbove(window.WaitWindow().handle, lower); });
    }

    const driver::Driver everything;
};

// A spot of the title bar that holds no control, and so moves the window.
POINT CaptionOf(const driver::Driver& window) {
    const RECT delay = window.Wait("label_network_delay").rect;
    const RECT quality = window.Wait("quality_btn").rect;
    return {(delay.right + quality.left) / 2, (quality.top + quality.bottom) / 2};
}

// The phone's whole picture can be read there, so that nothing covers any of it.
// Tells the screen and the X desktop's stacking when it fails, since the failures seen were of stacking.
testing::AssertionResult Told(bool met) {
    return met ? testing::AssertionSuccess() : testing::AssertionFailure() << driver::Driver().DescribeScreen();
}

testing::AssertionResult ShowsWholePicture(const driver::Driver& window) {
    return Told(WaitFor([&] { return ReadPhoneOnScreen(window.Wait("video").rect).has_value(); }));
}

// And goes on showing it, frame after frame, so that no window comes above it a moment later.
testing::AssertionResult KeepsShowingWholePicture(const driver::Driver& window) {
    std::optional<int> firstSeen;
    bool covered = false;
    const bool shown = WaitFor([&] {
        const auto seen = ReadPhoneOnScreen(window.Wait("video").rect);
        covered = firstSeen && !seen;
        if (seen && !firstSeen)
            firstSeen = seen->frameNumber;
        return covered || (seen && seen->frameNumber - *firstSeen >= kFramesSeen);
    });
    return Told(shown && !covered);
}

bool IsAbove(HWND upper, HWND lower) {
    for (HWND window = GetWindow(lower, GW_HWNDPREV); window; window = GetWindow(window, GW_HWNDPREV)) {
        if (window == upper)
            return true;
    }
    return false;
}

} // namespace

TEST_F(Stacking, AClickOnTheTitleOrThePictureOfALowerWindowBringsItForward) {
    LogInAsDemo();
    const driver::Driver lower = PlayAt(1, {100, 100});
    const driver::Driver upper = PlayAt(2, {300, 60});
    ASSERT_TRUE(ShowsWholePicture(upper));
    everything.SaveShot("stacking-overlapping");
    EXPECT_FALSE(ReadPhoneOnScreen(lower.Wait("video").rect));

    ClickAt(CaptionOf(lower));
    EXPECT_TRUE(ShowsWholePicture(lower));
    EXPECT_TRUE(IsAbove(lower.WaitWindow().handle, upper.WaitWindow().handle));
    EXPECT_EQ(GetForegroundWindow(), lower.WaitWindow().handle);
    everything.SaveShot("stacking-lower-in-front");

    ClickAt(CaptionOf(upper));
    ASSERT_TRUE(ShowsWholePicture(upper));
    const RECT picture = lower.Wait("video").rect;
    ClickAt({picture.left + 60, picture.top + 200});
    EXPECT_TRUE(Receives(1, R"("kind":"touch")"));
    EXPECT_TRUE(ShowsWholePicture(lower));
    EXPECT_EQ(GetForegroundWindow(), lower.WaitWindow().handle);

    // The quality chooser of the window in front goes when the other comes above it.
    const driver::Driver chooser = driver::Driver().InWindow("CSetqualityUI");
    lower.Click("quality_btn");
    chooser.Wait("hd_option");
    ClickAt(CaptionOf(upper));
    chooser.WaitNoWindow();
    EXPECT_TRUE(ShowsWholePicture(upper));
}

TEST_F(Stacking, AClickBringsAWindowForwardWhileAnotherWindowsTooltipIsStillUp) {
    const auto [owner, other] = OneInFrontOfTheOther();
    owner.Hover("btn_more_bar");
    const driver::Driver tooltip = driver::Driver().InWindow("ToolTip");
    tooltip.Wait("tooltip");
    everything.SaveShot("stacking-tooltip-up");

    // The click comes well before the window left behind hears that the pointer has gone.
    const RECT picture = other.Wait("video").rect;
    ClickAt({picture.right - 40, picture.top + 200});
    EXPECT_TRUE(ShowsWholePicture(other));
    tooltip.WaitNoWindow();
}

TEST_F(Stacking, AMoreBarStaysUnderWhateverComesAboveItsOwnWindow) {
    const auto [owner, other] = OneInFrontOfTheOther();
    const OpenBar bar = OpenMoreBar(owner);
    ASSERT_FALSE(ReadPhoneOnScreen(other.Wait("video").rect)) << "the bar lies over the other window's picture";

    const RECT picture = other.Wait("video").rect;
    ClickAt({picture.right - 40, picture.top + 200});
    EXPECT_TRUE(ShowsWholePicture(other));
    everything.SaveShot("stacking-more-bar-below");

    // Out of the way, so that the main window lies under the bar.
    SetWindowPos(other.WaitWindow().handle, nullptr, 1400, 60, 0, 0, kInPlace);
    const RECT main = ui.WaitWindow().rect;
    ClickAt({main.left + driver::Width(main) * 11 / 20, main.top + 24});
    EXPECT_TRUE(WaitFor([&] { return bar.Seen() != bar.seen; }));
    EXPECT_TRUE(IsAbove(ui.WaitWindow().handle, bar.window));

    const driver::Driver opened = PlayAt(3, {bar.inside.left - 100, 60});
    EXPECT_TRUE(ShowsWholePicture(opened));
    ClickAt(CaptionOf(owner));
    EXPECT_TRUE(WaitFor([&] { return bar.Seen() == bar.seen; }));
}

TEST_F(Stacking, AMoreBarFollowsItsWindowToAnotherPhone) {
    LogInAsDemo();
    const driver::Driver owner = PlayAt(1, {200, 100});
    // The next phone's own window, which makes way.
    PlayAt(2, {1400, 60});
    ClickAt(CaptionOf(owner));
    const OpenBar bar = OpenMoreBar(owner);
    owner.Click("btn_next_dev");
    EXPECT_EQ(WaitForVideo(2).handle, owner.WaitWindow().handle);
    EXPECT_TRUE(WaitFor([&] { return bar.Seen() == bar.seen; }));

    const driver::Driver opened = PlayAt(3, {bar.inside.left - 100, 60});
    EXPECT_TRUE(ShowsWholePicture(opened));
    everything.SaveShot("stacking-switched-under-another");
    ClickAt(CaptionOf(owner));
    EXPECT_TRUE(WaitFor([&] { return bar.Seen() == bar.seen; }));

    // Clear of the click before, which would make the drag's press a double click.
    const POINT caption = CaptionOf(owner);
    const POINT from{caption.x, caption.y - kClearOfTheClick};
    const RECT before = owner.WaitWindow().rect;
    owner.Drag(from, POINT{from.x + 300, from.y + 120});
    const driver::Driver moreBar = driver::Driver().InWindow(bar.window);
    moreBar.WaitNoWindow();
    owner.Click("btn_more_bar");
    const RECT moved = moreBar.WaitWindow().rect;
    const RECT after = owner.WaitWindow().rect;
    const std::string window =
        base::Format("; the window went from %ld,%ld to %ld,%ld", before.left, before.top, after.left, after.top);
    EXPECT_EQ(moved.left - bar.whole.left, 300) << window << driver::Driver().DescribeScreen();
    EXPECT_EQ(moved.top - bar.whole.top, 120) << window;
}

// The press on the tile brings the main window forward before the click raises the device's window, which must
// end above it, on the screen as in the system's order.
TEST_F(Stacking, AClickOnTheTileOfAPlayingDeviceLeavesItsWindowAboveTheMainWindow) {
    LogInAsDemo();
    const RECT main = ui.WaitWindow().rect;
    const RECT button = ui.Wait(OnTile(1)).rect;
    // Over the main window, beside the tile.
    const driver::Driver viewer = PlayAt(1, {button.right + 40, main.top + 40});
    const RECT title = ui.Wait("lab_page_title").rect;
    const HWND mainWindow = ui.WaitWindow().handle;
    // With the main window in front, and with the device's own window in front, above the main window: then the
    // press brings the main window above it first.
    for (const bool mainInFront : {true, false, true, false}) {
        if (mainInFront) {
            ClickAt({(title.left + title.right) / 2, (title.top + title.bottom) / 2});
            ASSERT_TRUE(WaitFor([&] { return !ReadPhoneOnScreen(viewer.Wait("video").rect); }))
                << "the main window does not come above the device's window";
        } else {
            ClickAt(CaptionOf(viewer));
            ASSERT_TRUE(ShowsWholePicture(viewer));
        }

        const RECT tile = ui.Wait(OnTile(1)).rect;
        ClickAt({(tile.left + tile.right) / 2, (tile.top + tile.bottom) / 2});
        if (!KeepsShowingWholePicture(viewer)) {
            everything.SaveShot("stacking-tile-covered");
            ADD_FAILURE() << "the device's window is covered, raised "
                          << (mainInFront ? "from the main window" : "from itself");
        }
        EXPECT_TRUE(IsAbove(viewer.WaitWindow().handle, mainWindow));
        EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == viewer.WaitWindow().handle; }));
    }
    everything.SaveShot("stacking-raised-from-its-tile");
}

// As a user opens several phones from the device centre, one after another, whether the last window that opened still
// covers the tile or not: each new window comes up above the main window whose tile was clicked, and stays there.
TEST_F(Stacking, WindowsOpenedFromTheirTilesOneAfterAnotherEachStayAboveTheMainWindow) {
    LogInAsDemo();
    const HWND mainWindow = ui.WaitWindow().handle;
    for (int number = 1; number <= 5; ++number) {
        ui.ScrollTo("tile", OnTile(number));
        ui.Click(OnTile(number));
        const driver::Driver opened = driver::Driver().InWindow(WaitForVideo(number).handle);
        if (!KeepsShowingWholePicture(opened)) {
            everything.SaveShot(base::Format("stacking-opened-%d-covered", number));
            ADD_FAILURE() << "the window of " << PadName(number) << " is covered after it opened";
        }
        // The screen may show the window in front while the system's order holds it beneath: the report gives both.
        if (!LiesAboveOnceThePointerMovesOverIt(opened, mainWindow))
            ADD_FAILURE() << PadName(number) << " lies beneath the main window in the system's order"
                          << everything.DescribeScreen();
    }
}
