// What a real PadViewer.exe costs, and how quickly it starts and passes a touch on.

#include "BusyPhone.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <bit>

namespace {

using namespace std::chrono_literals;
using bench::Await;

// From the moment that the parameters were made, by the viewer's own report, which follows its first paint.
double AwaitFirstFrameMs(const test::StandInClient& client) {
    Json::Value data;
    Await(
        [&] {
            for (const channel::EventReport& report : client.Heard<channel::to_client::Report>()) {
                if (report.name == "app_player_stream")
                    data = base::ParseJson(report.data).value_or(Json::Value());
            }
            return !data.isNull();
        },
        "the viewer reports no stream");
    bench::Require(data["status"] == "true", "the viewer shows no picture");
    return data["cost_time"].asDouble();
}

// Thread by thread, because Wine's GetProcessTimes answers for the caller whatever the handle.
double ProcessorMs(DWORD processId) {
    const base::UniqueHandle threads = base::AdoptFile(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    double total = 0;
    THREADENTRY32 entry{.dwSize = sizeof entry};
    for (BOOL more = Thread32First(threads.get(), &entry); more; more = Thread32Next(threads.get(), &entry)) {
        if (entry.th32OwnerProcessID != processId)
            continue;
        const base::UniqueHandle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID));
        FILETIME created, ended, kernel{}, user{};
        GetThreadTimes(thread.get(), &created, &ended, &kernel, &user);
        total +=
            static_cast<double>(std::bit_cast<std::uint64_t>(kernel) + std::bit_cast<std::uint64_t>(user)) / 10'000;
    }
    return total;
}

// The machine's speed drifts by a third within seconds. So that the viewer and the floor meet the same moments, the
// viewer's frames are counted in spans, and a pass of the floor goes before, between and after them while the phone
// stalls: an odd number of passes, all over the same first frames, of which the median is taken.
std::vector<double> MeasureCost() {
    constexpr std::size_t kWarmUp = 150;
    constexpr int kSpans = 4;
    constexpr std::size_t kSpanFrames = 75;
    const bench::Stopwatch clock;
    BusyPhone phone(clock);
    double viewerMs = 0;
    std::size_t frames = 0;
    std::vector<double> floorPasses;
    PROCESS_MEMORY_COUNTERS memory{};
    {
        test::StandInClient client;
        client.Start(phone.ParamsFor(client, 30));
        Await([&] { return phone.FrameCount() >= kWarmUp; }, "the video does not start");
        for (int span = 0; span <= kSpans; ++span) {
            phone.Stall(true);
            floorPasses.push_back(phone.FloorPassMs(kWarmUp));
            if (span == kSpans)
                break;
            const std::size_t stalledAt = phone.FrameCount();
            phone.Stall(false);
            // Each span counts from a frame on its way, as it ends with one.
            Await([&] { return phone.FrameCount() > stalledAt; }, "the video does not go on");
            const double before = ProcessorMs(client.Viewer().Id());
            const std::size_t first = phone.FrameCount();
            Await([&] { return phone.FrameCount() >= first + kSpanFrames; }, "the video has stopped");
            viewerMs += ProcessorMs(client.Viewer().Id()) - before;
            frames += phone.FrameCount() - first;
        }
        GetProcessMemoryInfo(client.Viewer().Handle(), &memory, sizeof memory);
    }
    const double frameMs = viewerMs / static_cast<double>(frames);
    bench::Require(frameMs > 0 && memory.WorkingSetSize > 0, "the viewer's use of the machine cannot be read");
    return {frameMs / bench::Median(floorPasses), static_cast<double>(memory.WorkingSetSize) / (1024 * 1024)};
}

std::vector<double> MeasureTouch() {
    const bench::Stopwatch clock;
    base::Guarded<std::vector<double>> arrivals;
    sim::Phone phone("PAD0001");
    phone.Observe({.onInput = [&](const wire::PlayerMessage& message) {
        if (std::holds_alternative<wire::Touch>(message))
            arrivals.Lock()->push_back(clock.Ms());
    }});
    test::StandInClient client;
    client.Start(client.ParamsFor(phone));
    AwaitFirstFrameMs(client);
    driver::Driver().Hover("video");

    std::vector<double> latencies;
    for (std::size_t event = 0; event < 100; ++event) {
        const double sentAt = clock.Ms();
        driver::SendButton(driver::Button::Left, event % 2 == 0 ? driver::Stroke::Down : driver::Stroke::Up);
        Await([&] { return arrivals.Lock()->size() > event; }, "a touch does not arrive");
        latencies.push_back(arrivals.Lock()->at(event) - sentAt);
    }
    return {bench::Median(latencies)};
}

std::vector<double> MeasureStart() {
    const sim::Phone phone("PAD0001");
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        test::StandInClient client;
        client.Start(client.ParamsFor(phone));
        times.push_back(AwaitFirstFrameMs(client));
        PostMessageW(client.ViewerWindow(), WM_CLOSE, 0, 0);
        bench::Require(client.Viewer().Wait(30s).has_value(), "the viewer does not end");
    }
    return {bench::Median(times)};
}

const bench::Measurement kCost({{"play_cpu_vs_floor", "x", bench::AtMost(1.3)},
                                {"viewer_memory_mb", "MB", bench::AtMost(100)}},
                               MeasureCost);
const bench::Measurement kTouch({{"touch_latency_ms", "ms", bench::AtMost(5)}}, MeasureTouch);
const bench::Measurement kStart({{"viewer_first_frame_ms", "ms", bench::AtMost(200)}}, MeasureStart);

} // namespace
