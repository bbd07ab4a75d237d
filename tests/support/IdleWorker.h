// A worker whose body only waits for its stop, for tests of what starts and stops workers.
#pragma once

#include "base/BaseThread.h"
#include "base/Threads.h"

#include <chrono>

namespace test {

class IdleWorker final : public BaseThread {
public:
    IdleWorker() : BaseThread("idle_worker") {}
    ~IdleWorker() override { Join(); }

private:
    void DoRun(std::stop_token stop) override { base::SleepFor(stop, std::chrono::hours(1)); }
};

} // namespace test
