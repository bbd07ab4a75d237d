// Writes down an unhandled exception (crash text, crash time and minidump) and lets the process end.
//
// The work is done on a thread set aside at installation, whose stack is intact even when the faulting one overflowed.
// The faulting thread, and any other that faults meanwhile, stands still until that is over.
#pragma once

#include <functional>
#include <string>

namespace base {

struct CrashInfo {
    std::string text{};
    std::string dumpPath{}; // empty when this crash left no dump
    std::string time{};     // "2024-3-5 9:7:2"
    std::string code{};     // "C0000005"
    std::string memory{};
};

// Decides the files' names and how much is logged.
enum class CrashProgram { Client, Viewer };

struct CrashOptions {
    CrashProgram program = CrashProgram::Client;
    // All are optional and run on the handler's thread.
    std::function<std::string()> version{};
    std::function<void(const CrashInfo&)> report{};
    // Blocks until the user has read the text. The UI thread may be the one that stands still, so the box must have
    // no owner window.
    std::function<void(const std::string& text, const std::string& title)> showBox{};
};

// Once per process; later calls do nothing.
void InstallCrashHandler(CrashOptions options);

} // namespace base
