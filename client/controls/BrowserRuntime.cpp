/*
 * Checks that the bridge library can be loaded, starts it in a working folder of its own and keeps
 * the outcome in m_running, which other code asks for before calling the library. Init also keeps
 * marks in system.ini, so that the failure statistic is skipped once a start has succeeded or a
 * failure has been noted. The metric is pushed at each failed start regardless. Stop undoes a
 * successful Init.
 */
#include "controls/BrowserRuntime.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/IniFile.h"
#include "base/Path.h"
#include "cefbridge/CefBridge.h"
#include "telemetry/MainReport.h"
#include "telemetry/Report.h"

namespace util {
namespace {

// Without a closing backslash.
std::string PrepareWorkingFolder() {
    // Ends with a backslash, so names are appended directly. Below, the inner folder goes first,
    // because RemoveDirectoryW removes only empty folders.
    const std::string program = base::ProgramFolder();
    // What older versions left, unless there is something in it.
    for (const char* legacy : {"cef\\cef_temp", "cef"})
        RemoveDirectoryW(U2W(program + legacy).c_str());
    const std::string own = program + "tempCef";
    std::string folder = base::EnsureFolder(own) ? own : program.substr(0, program.size() - 1);
    base::RemoveFile(folder + "\\cef.log");
    return folder;
}

int StartLibrary() {
    // Called into while it is missing, the library would end the program.
    const base::UniqueModule library(LoadLibraryW(U2W(base::ProgramFolder() + "cefBridge.dll").c_str()));
    // -1 stands for a library that did not load.
    return library ? cefBridge::Initialize(U2W(PrepareWorkingFolder()).c_str(), false) : -1;
}

} // namespace

bool util_cef::Init() {
    const int result = StartLibrary();
    m_running = result == 0;
    const std::string cache = Path::GetAppCachePath();
    const base::IniFile state(cache.empty() ? "" : cache + "system.ini");
    const bool startedBefore = state.Find("CefStartState", "start").has_value();
    if (m_running) {
        if (!startedBefore)
            state.SetInt("CefStartState", "start", 1);
        return true;
    }
    MainReport::instance().PushMetric("Zod_Cef", "init", result, "error");
    if (!startedBefore && !state.Find("CefErrReport", "report")) {
        Report::instance().ReportStatInfo("startup_failed");
        state.SetInt("CefErrReport", "report", 1);
    }
    return false;
}

void util_cef::Stop() {
    // The exchange makes a second Stop, or one after a failed Init, do nothing.
    if (std::exchange(m_running, false))
        cefBridge::UnInitialize();
}

} // namespace util
