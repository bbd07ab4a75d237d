#include "wiring/Stopping.h"

#include "base/Faults.h"

#include <algorithm>
#include <vector>

namespace app {

void RunStop(std::span<const Stopper> stoppers) {
    std::vector<Stopper> ordered(stoppers.begin(), stoppers.end());
    std::ranges::stable_sort(ordered, {}, &Stopper::step);
    if (std::ranges::adjacent_find(ordered, {}, &Stopper::step) != ordered.end())
        base::ReportFault("two parts stop at one step, in an order that nobody chose");

    for (const Stopper& stopper : ordered) {
        if (stopper.ask)
            stopper.ask();
    }
    for (const Stopper& stopper : ordered) {
        if (stopper.join)
            stopper.join();
    }
}

} // namespace app
