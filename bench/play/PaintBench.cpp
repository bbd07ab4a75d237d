// How soon and how often a frame is on the window. The play window runs in this process, so that each of its paints
// can be timed and its pixels read.

#include "BusyPhone.h"
#include "play/QuietHost.h"

#include <commctrl.h>

namespace {

using namespace std::chrono_literals;

// What `WatchPaints` needs, passed to it by address: the object must stay in place until the
// window is destroyed. Its clock has to be the phone's, or the times of sending and painting could
// not be compared.
struct Paints {
    const bench::Stopwatch& clock;
    playkit::PlayWnd& window;
    // When each frame was first seen.
    std::map<std::uint16_t, double> times;
};

std::optional<sim::ScreenReading> ReadWindow(HWND window, const RECT& area) {
    const int width = ui::Width(area);
    const int height = ui::Height(area);
    // The negative height puts the top row first, as `PixelView::TopDown` expects.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32}};
    void* pixels = nullptr;
    const base::UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    const base::UniqueMemoryDc copy(CreateCompatibleDC(nullptr));
    // Declared last, so that the bitmap is out of the device context again before either is
    // deleted.
    const base::ScopedSelect selected(copy.get(), bitmap.get());
    BitBlt(copy.get(), 0, 0, width, height, base::WindowDc(window).get(), area.left, area.top, SRCCOPY);
    return sim::ReadScreen(sim::PixelView::TopDown(pixels, width, height));
}

LRESULT CALLBACK WatchPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    // The window paints first; only afterwards does it hold the new frame.
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_PAINT) {
        auto& paints = *reinterpret_cast<Paints*>(data);
        // Taken before the pixels are read, so that the reading does not count as latency.
        const double now = paints.clock.Ms();
        // `emplace` keeps the first time of a frame that is painted again.
        if (const auto seen = ReadWindow(window, paints.window.Find("video")->GetPos()))
            paints.times.emplace(seen->frameNumber, now);
    }
    return result;
}

// Plays for six seconds, and leaves out the first.
std::map<std::uint16_t, double> PaintTimes(const BusyPhone& phone, const bench::Stopwatch& clock, int framesPerSecond) {
    const test::StandInClient client;
    Paints paints{clock,
                  test::OpenPlayWindow(phone.ParamsFor(client, framesPerSecond), std::make_unique<test::QuietHost>())};
    SetWindowSubclass(paints.window.Handle(), WatchPaints, 0, reinterpret_cast<DWORD_PTR>(&paints));
    base::UiTimer end;
    end.Start(6s, [&] {
        DestroyWindow(paints.window.Handle());
        PostQuitMessage(0);
    });
    ui::CPaintManagerUI::MessageLoop();

    // Frames are left out by number: at 30 a second, those up to 30.
    std::erase_if(paints.times, [&](const auto& paint) { return paint.first <= framesPerSecond; });
    // The rate below divides by the time between the first and the last paint, which takes two.
    bench::Require(paints.times.size() > 1, "no video was painted");
    return paints.times;
}

// A median of 12 ms against a floor of 8 ms gives 1.5, the limit.
const bench::Measurement kLatency({{"play_latency_vs_floor", "x", bench::AtMost(1.5)}}, [] {
    const bench::Stopwatch clock;
    const BusyPhone phone(clock);
    std::vector<double> latencies;
    for (const auto& [frameNumber, paintedAt] : PaintTimes(phone, clock, 30))
        latencies.push_back(paintedAt - phone.SentAtMs(frameNumber));
    return std::vector{bench::Median(latencies) / phone.FloorFrameMs()};
});

const bench::Measurement kRate({{"play_fps_of_60", "fps", bench::AtLeast(58)}}, [] {
    const bench::Stopwatch clock;
    const auto times = PaintTimes(BusyPhone(clock), clock, 60);
    // Frames are counted by the gaps between them: 301 paints over 5000 ms are 300 gaps, or 60 a
    // second.
    return std::vector{1000.0 * static_cast<double>(times.size() - 1) /
                       (times.rbegin()->second - times.begin()->second)};
});

} // namespace
