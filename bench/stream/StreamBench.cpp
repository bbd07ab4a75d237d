#include "base/Json.h"
#include "bench/Bench.h"
#include "device/Phone.h"
#include "floor/VideoFloor.h"
#include "session/PlayControl.h"
#include "stream/VideoDisplayWinBase.h"

#include <algorithm>
#include <functional>
#include <future>

namespace {

constexpr std::size_t kFrames = 150;
constexpr std::chrono::seconds kPatience{60};

// Notes when each of the first frames is ready to be painted.
class TimingDisplay : public VideoDisplayWinBase {
public:
    explicit TimingDisplay(const bench::Stopwatch& clock) : m_clock(clock) {}

    std::vector<double> WaitForTimes() {
        auto done = m_done.get_future();
        bench::Require(done.wait_for(kPatience) == std::future_status::ready, "the video does not arrive");
        return m_times;
    }

private:
    void onRenderer() override {
        if (m_times.size() == kFrames)
            return;
        m_times.push_back(m_clock.Ms());
        if (m_times.size() == kFrames)
            m_done.set_value();
    }

    const bench::Stopwatch& m_clock;
    std::vector<double> m_times;
    std::promise<void> m_done;
};

std::vector<double> MeasureLatency() {
    const bench::Stopwatch clock;
    base::Guarded<std::vector<wire::VideoFrame>> frames;
    base::Guarded<std::vector<double>> sentAt;
    sim::Phone phone("PAD0001");
    phone.Apply(base::JsonObject({{"kind", "motion"}}));
    phone.Observe({.onFrame = [&](std::uint16_t, const wire::VideoFrame& frame) {
        frames.Lock()->push_back(frame);
        sentAt.Lock()->push_back(clock.Ms());
    }});

    TimingDisplay display(clock);
    KXDataSourceListener listener;
    KXPlayer player;
    const auto source = std::make_shared<KXDataSource>(player.getId(), listener);
    source->setPlayParams({.video = {.width = 720, .height = 1280, .frameRate = 30, .bitRate = 4096}});
    source->setLoginParams("127.0.0.1", phone.Endpoints().controlList[0].controlPort, 1, "", phone.PadCode());
    player.setDataSource(source);
    player.setDisplay(&display);
    bench::Require(player.start() == 0, "the phone cannot be reached");
    std::vector<double> latencies = display.WaitForTimes();
    player.stop();

    // No frame is lost on the way, so the two lists run side by side.
    std::ranges::transform(latencies, sentAt.Snapshot(), latencies.begin(), std::minus());
    const double floor = bench::FloorFrameMs(frames.Snapshot());
    return {floor, bench::Median(latencies) / floor};
}

std::vector<double> MeasureFailure() {
    sim::Phone phone("PAD0001");
    for (const int transport : {1, 2, 3})
        phone.Apply(base::JsonObject({{"kind", "transport"}, {"transport", transport}, {"up", false}}));
    playkit::PlayControl control;
    control.InitControlList(phone.PadCode(), base::WriteJson(base::ToJson(phone.Endpoints())));
    const playkit::PlayPadInfo pad{.padCode = phone.PadCode(), .padGrade = "1", .isSupportP2p = true};
    return {bench::MedianMs(
        5, [&] { bench::Require(!control.PlanConnect(pad, 0, nullptr).Run({}), "a transport is still up"); })};
}

const bench::Measurement kLatency({{"floor_frame_ms", "ms", bench::AtMost(16)},
                                   {"stream_latency_vs_floor", "x", bench::AtMost(2)}},
                                  MeasureLatency);
const bench::Measurement kFailure({{"stream_all_down_ms", "ms", bench::AtMost(2000)}}, MeasureFailure);

} // namespace
