// What a logged-in client costs while it waits, minimised, with its device centre behind it.

#include "base/Files.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "e2e/Client.h"
#include "support/HostFiles.h"
#include "support/Processes.h"
#include "support/Simulator.h"
#include "support/Wait.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto kSettle = 3s;
constexpr auto kWatched = 10s;

// User and system time, in milliseconds.
double ProcessorMs(const std::string& hostFolder) {
    const std::string stat = test::ReadHostFile(hostFolder + "stat");
    bench::Require(stat.find(')') != std::string::npos, "the client's times are unknown");
    // The fields after the command's name; utime and stime are the 12th and 13th of them, in ticks of 10 ms.
    const std::vector<std::string> fields = util::StringU::Split(stat.substr(stat.rfind(')') + 2), " ");
    bench::Require(fields.size() > 12, "the client's times are unreadable");
    return 10.0 * (std::stod(fields[11]) + std::stod(fields[12]));
}

const bench::Measurement kIdle({{"idle_cpu_percent", "%", bench::AtMost(1)}}, [] {
    const test::Simulator simulator;
    const test::Client client;
    client.SubmitLogin("demo", "demo1234");
    client.WaitLoggedIn();
    const HWND main = client.Ui().Wait("tlay_dev_view").window;
    ShowWindow(main, SW_MINIMIZE);
    bench::Require(test::WaitFor([&] { return IsIconic(main) != FALSE; }), "the main window did not minimise");
    std::this_thread::sleep_for(kSettle);

    // Wine counts no processor time for other processes, so this reads the host's account of the client's process.
    const std::optional<std::string> host = test::HostProcessFolder(base::ProgramFolder() + "TessarunePlayer.exe");
    bench::Require(host.has_value(), "the client's process is not found among the host's");
    const double before = ProcessorMs(*host);
    const bench::Stopwatch watch;
    std::this_thread::sleep_for(kWatched);
    return std::vector{100 * (ProcessorMs(*host) - before) / watch.Ms()};
});

} // namespace
