// What a catch-all does with a fault that it keeps from ending the program: the program goes on, and the fault is
// written to the log at once under kFaultMarker, so that a test of the program fails when it finds the marker there.
// Any thread.
#pragma once

#include <string>
#include <string_view>

namespace base {

inline constexpr std::string_view kFaultMarker = "[survived fault]";

// Inside a catch block: `where` and the exception in flight.
void ReportCaughtException(std::string_view where) noexcept;
// A fault that is no exception, such as a broken promise between two parts.
void ReportFault(std::string_view what) noexcept;

// A test that runs in the process takes the faults itself, on the thread where each happens, in place of the marker.
// Null gives them to the log again.
using FaultObserver = void (*)(const std::string& text);
void SetFaultObserver(FaultObserver observer);

} // namespace base
