#include "base/Faults.h"

#include "base/Log.h"

#include <atomic>
#include <exception>

namespace base {
namespace {

std::atomic<FaultObserver> g_observer = nullptr;

std::string InFlight() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of no standard type";
    }
}

} // namespace

void ReportCaughtException(std::string_view where) noexcept {
    try {
        ReportFault(std::string(where) + ": " + InFlight());
    } catch (...) {
        ReportFault(where);
    }
}

void ReportFault(std::string_view what) noexcept {
    try {
        const std::string text(what);
        if (const FaultObserver observer = g_observer.load()) {
            TS_LOG_ERROR("%s", text.c_str());
            observer(text);
            return;
        }
        TS_LOG_ERROR("%.*s %s", static_cast<int>(kFaultMarker.size()), kFaultMarker.data(), text.c_str());
        // The process may be killed before the writer comes round to it.
        TSLog::instance().Flush();
    } catch (...) {
        // Out of memory: nothing more can be told.
    }
}

void SetFaultObserver(FaultObserver observer) {
    g_observer = observer;
}

} // namespace base
