// Named threads, and a wait that a stop request ends.
#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

namespace base {

// The name shows in debuggers and dumps.
std::jthread StartThread(std::string name, std::function<void(std::stop_token)> body);

// False when the stop was requested before the time was over.
bool SleepFor(const std::stop_token& stop, std::chrono::milliseconds duration);

// Runs one task of a worker or dispatcher. An exception ends only that task, and is reported as a fault (Faults.h).
void RunTask(const std::function<void()>& task) noexcept;

} // namespace base
