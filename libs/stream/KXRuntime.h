// Starts and ends the streaming layer's log for the process. Any thread.
#pragma once

#include "stream/Export.h"

#include <string>

class STREAM_API KXRuntime {
public:
    static KXRuntime& getInstance();

    // `logLevel` is 3 for debug up to 6 for errors only; 7 writes nothing. The folder ends in a backslash.
    // May be repeated to change either value.
    void init(int logLevel, const std::string& logFolder);

    // Writes what is left of the log and ends its thread.
    void deinit();

private:
    KXRuntime() = default;
};
