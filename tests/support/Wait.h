// Waiting for conditions in tests, while the calling thread's messages keep flowing.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace test {

// Generous, because a passing test never waits this long and the machine may be busy.
constexpr std::chrono::seconds kPatience{30};

// Dispatches the messages that are queued for this thread.
void PumpMessages();

// False when the condition has not come true in time.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = kPatience);

// A condition for WaitFor that comes true once the count has stayed the same for that long, as when a window's
// requests have come to rest.
std::function<bool()> Settled(std::function<size_t()> count, std::chrono::milliseconds quiet);

} // namespace test
