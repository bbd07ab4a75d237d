// The log, for decoders that report what they leave out: here nothing is written.
#include "base/Log.h"

TSLog& TSLog::instance() {
    static TSLog* const log = [] {
        auto* made = new TSLog;
        made->SetLevel(LogLevel::Off);
        return made;
    }();
    return *log;
}

void TSLog::Log(LogLevel, const char*, int, const char*, const char*, ...) {}
