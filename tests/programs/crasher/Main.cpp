// Crashes on request, for the crash handler's tests: Crasher client|viewer FAULT. With the fault "task", a task of the
// UI thread throws, and the program survives it.

#include "base/CrashHandler.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/MessageWindow.h"
#include "base/Path.h"
#include "base/Process.h"
#include "telemetry/Report.h"

#include <map>
#include <stdexcept>
#include <thread>

// Installs the crash handler with the viewer's or the client's options, then runs the fault that
// the second argument picks from a table of functions. The log starts first and the handler is in
// place before the fault runs; a fault that returns ends the program with 0.
extern "C" void StartThreads();

namespace {

// The pointer itself is volatile, so the compiler must read it at the write and cannot reason from
// its being null.
int* volatile g_nowhere = nullptr;
volatile bool g_deeper = true;

[[gnu::noinline]] void WriteToNull() {
    *g_nowhere = 1;
}

[[gnu::noinline]] void Recurse() {
    volatile char room[256];
    room[0] = 0;
    if (g_deeper)
        Recurse();
    // Work left after the call keeps it from becoming a tail call, which would reuse the frame and
    // never fill the stack.
    room[1] = room[0];
}

void Throw() {
    throw std::runtime_error("nobody catches this");
}

void ThrowInUiTask() {
    CMessageWindow::instance().PostTask(nullptr, Throw);
    CMessageWindow::instance().PostTask(nullptr, [] { PostQuitMessage(0); });
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
}

// A temporary jthread joins at the end of its statement, so the worker faults while the main
// thread waits. "in-handler" throws like "throw"; its second fault comes from showBox.
const std::map<std::string, void (*)()> kFaults = {
    {"null", WriteToNull},
    {"overflow", Recurse},
    {"throw", Throw},
    {"worker-overflow", [] { std::jthread{Recurse}; }},
    {"worker-throw", [] { std::jthread{Throw}; }},
    {"two-threads", [] { std::jthread first(WriteToNull), second(WriteToNull); }},
    {"in-handler", Throw},
    {"none", StartThreads},
    {"task", ThrowInUiTask},
};

} // namespace

int wmain() {
    const std::vector<std::string> arguments = base::CommandLineArguments();
    TSLog::instance().Start({.folder = util::Path::GetLogPath()});
    TSLog::instance().SetLevel(LogLevel::Warning);

    base::CrashOptions options;
    if (arguments.at(0) == "viewer") {
        options = {.program = base::CrashProgram::Viewer, .version = [] { return "9.8.7"; }};
    } else {
        options.report = [](const base::CrashInfo& crash) {
            util::Report::instance().ReportCrashInfo(crash.text, crash.dumpPath, crash.time, crash.code, crash.memory);
        };
        options.showBox = [&](const std::string& text, const std::string& title) {
            if (arguments.at(1) == "in-handler")
                WriteToNull();
            base::AppendToFile(base::ProgramFolder() + "box.txt", title + '|' + text);
        };
    }
    base::InstallCrashHandler(std::move(options));
    kFaults.at(arguments.at(1))();
    return 0;
}
