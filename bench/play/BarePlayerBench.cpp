// The viewer against a bare player: the same frames of the same busy phone at once, each player read off the screen
// in the same way, by the frame numbers that its picture shows.

#include "BarePlayer.h"
#include "BusyPhone.h"
#include "base/ScopeExit.h"
#include "driver/Screenshot.h"

#include <algorithm>

namespace {

constexpr int kFramesPerSecond = 30;
constexpr double kWatchedMs = 6000;
// The bare player joins at the phone's next key frame, and both settle after their first pictures.
constexpr double kLeftOutMs = 1000;
constexpr int kGap = 16;
// The busy phone's screen.
constexpr int kPhoneWidth = 720;
constexpr int kPhoneHeight = 1280;

// Beside the viewer's window, as high as its picture, and as wide as the phone's screen is at that height.
RECT BesideWindow(HWND window, const RECT& picture) {
    RECT occupied{};
    GetWindowRect(window, &occupied);
    const int height = picture.bottom - picture.top;
    const int width = height * kPhoneWidth / kPhoneHeight;
    const int left = occupied.left >= kGap + width ? occupied.left - kGap - width : occupied.right + kGap;
    bench::Require(left + width <= GetSystemMetrics(SM_CXSCREEN), "the screen has no room for a second picture");
    return {left, picture.top, left + width, picture.bottom};
}

// Only the rows that hold the marks of an upright picture are taken from the screen: a look then costs a fraction of
// one at the whole picture, and the looks come closer together.
std::optional<sim::ScreenReading> ReadMarks(const RECT& area) {
    constexpr int kBandRows = 16;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const float scale = static_cast<float>(std::min(width, height)) / sim::Canvas::kShortSide;
    const float unitsHigh = static_cast<float>(height) / scale;
    const sim::Box dash = sim::DashBox(0, static_cast<float>(width) / scale, unitsHigh);
    std::vector<driver::Rgb> pixels(static_cast<std::size_t>(width) * height);
    for (const float row :
         {sim::MarkerCentre(static_cast<float>(width) / scale, unitsHigh).y, dash.top + dash.height / 2}) {
        const int top = std::clamp(static_cast<int>(row * scale) - kBandRows / 2, 0, height - kBandRows);
        const driver::Screenshot band({area.left, area.top + top, area.right, area.top + top + kBandRows});
        bench::Require(band.Pixels().size() == static_cast<std::size_t>(width) * kBandRows,
                       "a picture lies partly off the screen");
        std::ranges::copy(band.Pixels(), pixels.begin() + static_cast<std::ptrdiff_t>(top) * width);
    }
    return sim::ReadScreen(sim::PixelView::TopDown(pixels.data(), width, height));
}

// When each frame was first seen on the screen.
using Sightings = std::map<std::uint16_t, double>;

void Look(const RECT& area, const bench::Stopwatch& clock, Sightings& sightings) {
    if (const auto seen = ReadMarks(area))
        sightings.emplace(seen->frameNumber, clock.Ms());
}

double MedianLatencyMs(const Sightings& sightings, const BusyPhone& phone, double fromMs) {
    std::vector<double> latencies;
    for (const auto& [frameNumber, seenAt] : sightings) {
        const double sentAt = phone.SentAtMs(frameNumber);
        if (sentAt >= fromMs)
            latencies.push_back(seenAt - sentAt);
    }
    bench::Require(latencies.size() > kFramesPerSecond, "too few frames were seen");
    return bench::Median(latencies);
}

std::vector<double> MeasureAgainstBarePlayer() {
    const bench::Stopwatch clock;
    BusyPhone phone(clock);
    test::StandInClient client;
    client.Start(phone.ParamsFor(client, kFramesPerSecond));
    const driver::Driver viewer = driver::Driver().InProcess(client.Viewer().Id());
    viewer.WaitGone("lab_load");
    const RECT viewerArea = viewer.Wait("video").rect;

    BarePlayer bare(BesideWindow(client.ViewerWindow(), viewerArea), kFramesPerSecond);
    phone.Forward([&bare](const wire::VideoFrame& frame) { bare.Send(frame.data); });
    const base::ScopeExit stopForwarding([&] { phone.Forward({}); });
    bench::Await([&] { return ReadMarks(bare.Area()).has_value(); }, "ffplay shows no picture");

    Sightings viewerSeen;
    Sightings bareSeen;
    const double startMs = clock.Ms();
    // In turn, each first every other time, so that neither is favoured by the order.
    for (bool viewerFirst = true; clock.Ms() < startMs + kWatchedMs; viewerFirst = !viewerFirst) {
        Look(viewerFirst ? viewerArea : bare.Area(), clock, viewerFirst ? viewerSeen : bareSeen);
        Look(viewerFirst ? bare.Area() : viewerArea, clock, viewerFirst ? bareSeen : viewerSeen);
        Sleep(1);
    }
    const double fromMs = startMs + kLeftOutMs;
    const double viewerMs = MedianLatencyMs(viewerSeen, phone, fromMs);
    const double bareMs = MedianLatencyMs(bareSeen, phone, fromMs);
    return {viewerMs / bareMs};
}

const bench::Measurement kAgainstBarePlayer({{"play_latency_vs_ffplay", "x", bench::AtMost(1.0)}},
                                            MeasureAgainstBarePlayer);

} // namespace
