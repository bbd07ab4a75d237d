// What the host knows of the programs that run under Wine, which Wine itself does not tell about other processes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace soak {

// A process's costs at one moment.
struct Use {
    int64_t privateBytes = 0;
    int64_t handles = 0;
    int64_t threads = 0;
    // How many of the threads have each name, as the host knows them: each worker names its thread.
    std::map<std::string, int> threadNames;
    // Whether handles are the host's open files, since Windows did not count them.
    bool handlesFromHost = false;
    bool memoryFromHost = false;
};

// Memory from Windows; handles from Windows when it counts them, else the host's open files; threads from the host.
// Nothing when the process has ended.
std::optional<Use> UseOf(HANDLE process, const std::string& program);

// Writes every thread's stack of every program of this desktop into the file, which lies on the host's drive Z:, as
// Wine's debugger tells them; false when it could not within a minute.
bool SaveStacks(const std::string& path);

// Ends a host process at once; false when it still runs a while later.
bool KillHostProcess(const std::string& pid);

// The host's path of the folder that holds the browser's profiles, which its processes name on their command lines;
// nothing when the program folder is not on the drive of the host's root.
std::optional<std::string> BrowserFolder();

} // namespace soak
