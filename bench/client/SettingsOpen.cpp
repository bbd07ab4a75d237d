// How soon the settings window shows all of its pages after the click on the main window's settings button.

#include "bench/Bench.h"
#include "e2e/Client.h"
#include "support/Simulator.h"

#include <algorithm>

namespace {

constexpr int kRuns = 5;

const bench::Measurement kSettingsOpen({{"settings_open_ms", "ms", bench::AtMost(300)}}, [] {
    const test::Simulator simulator;
    const test::Client client;
    client.SubmitLogin("demo", "demo1234");
    client.WaitLoggedIn();
    const driver::Driver ui = client.Ui();
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const bench::Stopwatch watch;
        ui.Click("btn_setting");
        // Every page is laid out in the window once its last one is: the driver finds its label there.
        const driver::Driver window = ui.InWindow(ui.InWindow("SettingsUI").Wait("label_versions").window);
        times.push_back(watch.Ms());
        window.Click("btn_close");
        window.WaitNoWindow();
    }
    std::ranges::sort(times);
    return std::vector{times[times.size() / 2]};
});

} // namespace
