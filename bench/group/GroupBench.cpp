// One play window driving a group of phones, measured from outside through the phones' own clocks.
#include "base/Text.h"
#include "bench/Bench.h"
#include "e2e/Client.h"
#include "e2e/Playing.h"
#include "support/Simulator.h"

namespace {

constexpr int kTaps = 15;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The simulator waits for the records itself and answers once, since a bench that asked each phone again and again
// would slow the very phones and programs that it measures.
std::int64_t LastArrival(const test::Simulator& simulator, int phones, const std::string& kind, size_t count) {
    Json::Value padCodes(Json::arrayValue);
    for (int number = 2; number <= phones; ++number)
        padCodes.append(base::Format("PAD%04d", number));
    const Json::Value times =
        simulator.Post("/sim/arrivals",
                       base::JsonObject({{"kind", kind}, {"count", static_cast<int>(count)}, {"padCodes", padCodes}}));
    std::int64_t last = 0;
    for (Json::ArrayIndex index = 0; index < padCodes.size(); ++index) {
        bench::Require(times[index].isInt64(), base::Format("%s had no %s", padCodes[index].asCString(), kind.c_str()));
        last = std::max(last, times[index].asInt64());
    }
    return last;
}

// A press and a lift where the pointer is.
void Tap() {
    INPUT inputs[2]{};
    inputs[0] = {.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTDOWN}};
    inputs[1] = {.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTUP}};
    bench::Require(SendInput(2, inputs, sizeof(INPUT)) == 2, "the tap could not be sent");
}

struct GroupFigures {
    double connectMs = 0;
    double tapMs = 0;
};

// From the press of the button until every follower is connected; then, for taps, from the moment the tap is given
// to the system until the last follower has received the press. The window mirrors a touch to the followers
// before it sends it to its own phone, so the figure holds the whole cost of the fan-out.
GroupFigures MeasureGroup(int phones) {
    const test::Simulator simulator(phones);
    simulator.SetKnobs(R"({"previews": false})");
    const test::Client client;
    const driver::Driver ui = client.Ui();
    client.SubmitLogin("demo", "demo1234");
    client.WaitLoggedIn();
    ui.Wait(test::OnTile(1));
    ui.Click("opt_sel_all");

    GroupFigures figures;
    const std::int64_t pressed = NowMs();
    ui.Click("btn_sync");
    figures.connectMs = static_cast<double>(LastArrival(simulator, phones, "screenCast", 1) - pressed);
    test::WaitForVideo(1);
    ui.WaitGone("lab_load");
    const driver::Driver window = test::PlayWindowOf(1);

    std::vector<double> taps;
    for (int tap = 1; tap <= kTaps; ++tap) {
        // The pointer is there first, so that the driver's finding and moving stay out of the figure.
        window.Hover(driver::Target("video").At(0.2 + 0.04 * tap, 0.5));
        const std::int64_t given = NowMs();
        Tap();
        // Each tap is a press and a lift; the press is measured.
        const std::int64_t last = LastArrival(simulator, phones, "touch", 2 * tap - 1);
        taps.push_back(static_cast<double>(last - given));
        LastArrival(simulator, phones, "touch", 2 * tap);
    }
    figures.tapMs = bench::Median(taps);
    return figures;
}

std::vector<double> MeasureGroups() {
    const GroupFigures small = MeasureGroup(10);
    const GroupFigures large = MeasureGroup(100);
    bench::Require(small.tapMs > 0, "the taps of ten phones took no time");
    return {large.tapMs, large.tapMs / small.tapMs, large.connectMs};
}

const bench::Measurement kGroups({{"group_100_tap_ms", "ms", bench::AtMost(30)},
                                  {"group_100_vs_10", "x", bench::AtMost(10)},
                                  {"group_100_connect_ms", "ms", bench::AtMost(3000)}},
                                 MeasureGroups);

} // namespace
