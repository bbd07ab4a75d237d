// A DLL that leaves its singletons' threads running, for the test that a process still gets to exit.

#include "base/CrashHandler.h"
#include "base/ThreadPool.h"
#include "telemetry/MainReport.h"

#include <future>

extern "C" __declspec(dllexport) void StartThreads() {
    base::InstallCrashHandler({});
    MainReport::instance().PushMetric("module", "step", 0, "");
    std::promise<void> ran;
    CThreadPool::instance().add_task([&ran] { ran.set_value(); });
    ran.get_future().wait();
}
