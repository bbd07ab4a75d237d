// The play library's log, which is its own whichever program has loaded it. Any thread.
#pragma once

#include "base/Log.h"

namespace playkit {

// Started on first use.
TSLog& Logger();

// Written before it returns, since a host may end without a word to the library.
TS_PRINTF_LIKE(3, 0) void LogForHost(LogLevel level, const char* function, const char* format, va_list arguments);

// For a process in which nobody else listens to the window kit. UI thread.
void LogLayoutFaults();

} // namespace playkit
