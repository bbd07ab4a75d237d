// The real client with an account of 1000 devices, measured from outside.
#include "bench/Bench.h"
#include "e2e/Client.h"
#include "support/Simulator.h"
#include "support/Wait.h"

#include <psapi.h>

namespace {

constexpr int kDevices = 1000;
constexpr size_t kPages = 10;
// To the last row and back to the first.
constexpr int kNotches = 240;

// From the key that submits the password until a tile names its device.
double LoginToTilesMs(const driver::Driver& ui) {
    ui.Click("btn_pwd_login");
    ui.Type("edit_account", "demo");
    ui.Type("edit_pwd", "demo1234");
    const bench::Stopwatch watch;
    ui.Press("enter");
    ui.Wait("text=PAD0001");
    return watch.Ms();
}

// One notch brings a whole row of other devices into view: from the message to the pixels in the window.
double ScrollMs(const driver::Driver& ui) {
    const driver::Control tiles = ui.Wait("tlay_dev_view");
    const POINT pointer = driver::PointIn(tiles.rect);
    const auto sweep = [&](int delta) {
        return bench::MedianMs(kNotches, [&] {
            SendMessageW(tiles.window, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(pointer.x, pointer.y));
            SendMessageW(tiles.window, WM_PAINT, 0, 0);
        });
    };
    const std::string first = ui.Wait("lab_code").text;
    const double down = sweep(-WHEEL_DELTA);
    bench::Require(ui.Wait("lab_code").text != first, "the tiles did not scroll");
    return std::max(down, sweep(WHEEL_DELTA));
}

double MemoryMb(const test::Client& client) {
    const base::UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, client.Process().Id()));
    PROCESS_MEMORY_COUNTERS memory{};
    bench::Require(GetProcessMemoryInfo(process.get(), &memory, sizeof(memory)), "the client's memory is unknown");
    return static_cast<double>(memory.WorkingSetSize) / (1 << 20);
}

std::vector<double> MeasureDeviceCentre() {
    const test::Simulator simulator(kDevices);
    const test::Client client;
    const driver::Driver ui = client.Ui();
    const double loginMs = LoginToTilesMs(ui);

    // An order needs all pages.
    ui.Click("sort_up_btn");
    simulator.WaitForRequest("/allPadList", kPages);
    ui.InWindow("Animation").WaitNoWindow();
    ui.Click("opt_sel_all");
    ui.WaitText("opt_sel_all", "已选1000台");
    const double scrollMs = ScrollMs(ui);
    return {loginMs, scrollMs, MemoryMb(client)};
}

const bench::Measurement kDeviceCentre({{"login_to_tiles_ms", "ms", bench::AtMost(500)},
                                        {"device_scroll_1000_ms", "ms", bench::AtMost(16)},
                                        {"client_memory_1000_mb", "MB", bench::AtMost(200)}},
                                       MeasureDeviceCentre);

} // namespace
