// How long the user waits for the client to come up and to go.

#include "bench/Bench.h"
#include "e2e/BusyClient.h"
#include "support/Simulator.h"

namespace {

constexpr int kRuns = 7;

// The watch starts before the client is constructed, so launching it is part of the figure. The
// time is taken before Close, so shutting down is not, and each client is gone before the next run
// starts.
const bench::Measurement kStart({{"start_to_login_ms", "ms", bench::AtMost(700)}}, [] {
    const test::Simulator simulator;
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const bench::Stopwatch watch;
        const test::Client client;
        client.Ui().Wait("kind=Edit");
        times.push_back(watch.Ms());
        bench::Require(client.Close() == 0u, "the client did not end");
    }
    return std::vector{bench::Median(times)};
});

const bench::Measurement kClose({{"close_while_busy_ms", "ms", bench::AtMost(1000)}}, [] {
    const test::Simulator simulator;
    const test::BusyClient busy(simulator);
    // The client is already busy when the watch starts, so only Close counts.
    const bench::Stopwatch watch;
    bench::Require(busy->Close() == 0u, "the client did not end");
    return std::vector{watch.Ms()};
});

} // namespace
