#include "base/Threads.h"

#include "base/Encoding.h"
#include "base/Faults.h"
#include "base/Handles.h"

namespace base {
namespace {

void NameThisThread(const std::string& name) {
    // Looked up, because Windows has it only since version 1607.
    using Function = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    static const auto setDescription = reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetThreadDescription")));
    if (setDescription)
        setDescription(GetCurrentThread(), U2W(name).c_str());
}

} // namespace

std::jthread StartThread(std::string name, std::function<void(std::stop_token)> body) {
    return std::jthread([name = std::move(name), body = std::move(body)](std::stop_token stop) {
        NameThisThread(name);
        body(std::move(stop));
    });
}

bool SleepFor(const std::stop_token& stop, std::chrono::milliseconds duration) {
    // An event, because this run-time library's timed waits follow the wall clock when it is set.
    const UniqueHandle stopped(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const std::stop_callback wake(stop, [&stopped] { SetEvent(stopped.get()); });
    WaitForSingleObject(stopped.get(), static_cast<DWORD>(std::clamp<int64_t>(duration.count(), 0, INFINITE - 1)));
    return !stop.stop_requested();
}

void RunTask(const std::function<void()>& task) noexcept {
    try {
        task();
    } catch (...) {
        ReportCaughtException("a task failed");
    }
}

} // namespace base
