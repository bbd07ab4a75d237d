// From a click on a tile to the phone's picture on the screen, and eight such windows at once.

#include "bench/Bench.h"
#include "channel/WindowMessages.h"
#include "e2e/Client.h"
#include "e2e/Playing.h"
#include "support/Simulator.h"

#include <set>

using namespace test;

namespace {

constexpr int kClicks = 3;
constexpr int kWindows = 8;
constexpr double kWatchMs = 2000;

struct LoggedInClient {
    LoggedInClient() {
        client.SubmitLogin("demo", "demo1234");
        client.WaitLoggedIn();
    }

    Simulator simulator;
    Client client;
    driver::Driver ui = client.Ui();
};

// Each device is played for the first time, so the request for its quality levels counts too.
double ClickToFirstFrameMs(const driver::Driver& ui, int number) {
    const driver::Driver window = PlayWindowOf(number);
    ui.MouseDown(OnTile(number));
    const bench::Stopwatch watch;
    ui.MouseUp();
    const RECT video = window.Wait("video").rect;
    bench::Require(WaitFor([&] { return ReadPhoneOnScreen(video).has_value(); }), "no picture came");
    const double elapsed = watch.Ms();
    window.Click("close_btn");
    window.WaitNoWindow();
    return elapsed;
}

// The different frames that are seen on the screen.
double FramesPerSecond(int number) {
    const RECT video = PlayWindowOf(number).Wait("video").rect;
    std::set<int> frames;
    for (const bench::Stopwatch watch; watch.Ms() < kWatchMs; Sleep(4)) {
        if (const auto seen = ReadPhoneOnScreen(video))
            frames.insert(seen->frameNumber);
    }
    // The first was there before the watch began.
    return static_cast<double>(std::ssize(frames) - 1) * 1000 / kWatchMs;
}

const bench::Measurement kFirstFrame({{"click_to_first_frame_ms", "ms", bench::AtMost(500)}}, [] {
    const LoggedInClient run;
    std::vector<double> samples;
    for (int number = 1; number <= kClicks; ++number)
        samples.push_back(ClickToFirstFrameMs(run.ui, number));
    return std::vector{bench::Median(samples)};
});

const bench::Measurement kEightWindows({{"eight_windows_fps_of_30", "fps", bench::AtLeast(28)}}, [] {
    const LoggedInClient run;
    std::vector<HWND> windows;
    for (int number = 1; number <= kWindows; ++number) {
        run.ui.ScrollTo("tile", OnTile(number));
        run.ui.Click(OnTile(number));
        windows.push_back(WaitForVideo(number).handle);
    }
    // Side by side in two rows, and as large as that allows.
    const int height = GetSystemMetrics(SM_CYSCREEN) / 2;
    const int width = (height - 44) * 9 / 16 + 44;
    for (int i = 0; i < kWindows; ++i) {
        SendMessageW(windows[i], WM_PW_ARRANGE_BEGIN, 0, 0);
        SetWindowPos(windows[i], HWND_TOPMOST, i % 4 * width, i / 4 * height, width, height, 0);
    }
    double slowest = std::numeric_limits<double>::max();
    for (int number = 1; number <= kWindows; ++number) {
        WaitForVideo(number);
        slowest = std::min(slowest, FramesPerSecond(number));
    }
    return std::vector{slowest};
});

} // namespace
