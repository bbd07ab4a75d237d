#include "stream/KXRuntime.h"

#include "base/Log.h"

#include <algorithm>

KXRuntime& KXRuntime::getInstance() {
    static KXRuntime runtime;
    return runtime;
}

void KXRuntime::init(int logLevel, const std::string& logFolder) {
    constexpr int kDebugLevel = 3;
    TSLog& log = TSLog::instance();
    log.SetLevel(std::clamp(static_cast<LogLevel>(logLevel - kDebugLevel), LogLevel::Debug, LogLevel::Off));
    // The client's log cleaner removes the old files.
    log.Start({.folder = logFolder, .filePrefix = "stream", .threadName = "stream_log", .keepDays = 0});
}

void KXRuntime::deinit() {
    TSLog::instance().Stop();
}
