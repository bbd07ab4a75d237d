// Whether a viewer goes on answering while its phone keeps it waiting for a connection.

#include "base/Json.h"
#include "bench/Bench.h"
#include "device/Phone.h"
#include "driver/Driver.h"
#include "driver/StallWatch.h"
#include "play/StandInClient.h"

namespace {

using namespace std::chrono_literals;

// Well within the time that the viewer waits for either phone before it gives up.
constexpr auto kWatched = 3s;

// The longest time between two answers of the window while it connects.
double LongestStallMs(const char* state) {
    sim::Phone phone("PAD0001");
    phone.Apply(base::JsonObject({{"kind", "transport"}, {"transport", 1}, {"state", state}}));
    test::StandInClient client;
    client.Start(client.ParamsFor(phone));
    // From the moment that the window has shown the cover that it shows while it connects, and so has been made.
    const driver::Driver viewer = driver::Driver().InProcess(client.Viewer().Id());
    viewer.Wait("lab_load");
    const driver::StallWatch watch(client.ViewerWindow());
    Sleep(static_cast<DWORD>(std::chrono::milliseconds(kWatched).count()));
    bench::Require(viewer.Has("lab_load"), "the viewer is no longer connecting");
    const double stall = watch.LongestGapMs();
    PostMessageW(client.ViewerWindow(), WM_CLOSE, 0, 0);
    bench::Require(client.Viewer().Wait(30s).has_value(), "the viewer does not end");
    return stall;
}

const bench::Measurement kStall({{"ui_stall_while_connecting_ms", "ms", bench::AtMost(50)}},
                                [] { return std::vector{std::max(LongestStallMs("silent"), LongestStallMs("full"))}; });

} // namespace
