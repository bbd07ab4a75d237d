// From a click on a tile to the phone's picture on the screen, and eight or sixteen such windows at once.

#include "bench/Bench.h"
#include "channel/WindowMessages.h"
#include "e2e/Client.h"
#include "e2e/Playing.h"
#include "support/Simulator.h"

#include <set>

using namespace test;

namespace {

constexpr int kClicks = 3;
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

const bench::Measurement kFirstFrame({{"click_to_first_frame_ms", "ms", bench::AtMost(200)}}, [] {
    const LoggedInClient run;
    std::vector<double> samples;
    for (int number = 1; number <= kClicks; ++number)
        samples.push_back(ClickToFirstFrameMs(run.ui, number));
    return std::vector{bench::Median(samples)};
});

// Side by side in as few rows as the screen allows, each as large as that allows; the rate of the slowest. The
// windows show devices 1, 2 and so on.
double SlowestWindowFps(const std::vector<HWND>& windows) {
    // The title bar and the frame take this much of a window's height; the picture is 9:16.
    constexpr int kChrome = 44;
    const int count = static_cast<int>(windows.size());
    int rows = 2;
    const auto height = [&] { return GetSystemMetrics(SM_CYSCREEN) / rows; };
    const auto width = [&] { return (height() - kChrome) * 9 / 16 + kChrome; };
    while ((count + rows - 1) / rows * width() > GetSystemMetrics(SM_CXSCREEN))
        ++rows;
    const int columns = (count + rows - 1) / rows;
    for (int i = 0; i < count; ++i) {
        SendMessageW(windows[i], WM_PW_ARRANGE_BEGIN, 0, 0);
        SetWindowPos(windows[i], HWND_TOPMOST, i % columns * width(), i / columns * height(), width(), height(), 0);
    }
    double slowest = std::numeric_limits<double>::max();
    for (int number = 1; number <= count; ++number) {
        WaitForVideo(number);
        slowest = std::min(slowest, FramesPerSecond(number));
    }
    return slowest;
}

const bench::Measurement kEightWindows({{"eight_windows_fps_of_30", "fps", bench::AtLeast(28)}}, [] {
    const LoggedInClient run;
    std::vector<HWND> windows;
    for (int number = 1; number <= 8; ++number) {
        run.ui.ScrollTo("tile", OnTile(number));
        run.ui.Click(OnTile(number));
        windows.push_back(WaitForVideo(number).handle);
    }
    return std::vector{SlowestWindowFps(windows)};
});

// The client plays at most eight devices at once outside group control, so these viewers are started as it starts
// them, each by a stand-in for it, for phones of the bench's own.
const bench::Measurement kSixteenWindows({{"sixteen_windows_fps_of_30", "fps", bench::AtLeast(28)}}, [] {
    constexpr int kWindows = 16;
    std::vector<std::unique_ptr<sim::Phone>> phones;
    std::vector<std::unique_ptr<StandInClient>> clients;
    std::vector<HWND> windows;
    for (int number = 1; number <= kWindows; ++number) {
        phones.push_back(std::make_unique<sim::Phone>(base::Format("PAD%04d", number)));
        clients.push_back(std::make_unique<StandInClient>());
        channel::PlayParams params = clients.back()->ParamsFor(*phones.back());
        params.padName = PadName(number);
        params.control_max_fps = 30;
        clients.back()->Start(params);
        windows.push_back(WaitForVideo(number).handle);
    }
    return std::vector{SlowestWindowFps(windows)};
});

} // namespace
