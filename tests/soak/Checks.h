// What the soak checks after every step, besides the client's costs and the secrets: that the client and its viewers
// answer, that no phone holds a touch, and that no window of the visits stands open. Each throws driver::Failure when
// it does not hold. The soak's thread.
#pragma once

#include "base/Process.h"
#include "driver/Driver.h"
#include "support/Simulator.h"

#include <cstdint>
#include <set>

namespace soak {

// Every window of the client and of its viewers answers within a minute. True when they took more than five seconds,
// which it prints, naming the step `after` and the windows; when they do not answer at all, it keeps every thread's
// stack of every program in the shots folder, in a file named by the seed.
bool CheckAnswering(const base::Process& client, uint64_t seed, const char* after);

// In the input of each device touched, every touch that went down came up again.
void CheckNoTouchHeld(const test::Simulator& simulator, const std::set<int>& touched);

// `ui` sees the client's windows.
void CheckNoWindowLeft(const driver::Driver& ui);

} // namespace soak
