// What another process of this desktop holds at one moment, read from outside it: Wine keeps no count of another
// process's handles or GDI objects, but the system's list of handles names each one's owner and type, and the GDI
// objects are rows of a table in the process's own memory. The measuring thread alone uses it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>

namespace bench {

struct OutsideUse {
    // Committed private memory as Windows tells it, and the host's resident anonymous memory of the Wine process.
    int64_t privateBytes = 0;
    int64_t residentBytes = 0;
    int64_t kernelHandles = 0;
    int64_t gdiObjects = 0;
    // Top-level windows and their children.
    int64_t windows = 0;
    int64_t threads = 0;
    // Kernel handles by their type's name, GDI objects by their kind.
    std::map<std::string, int64_t> handlesByType;
    std::map<std::string, int64_t> gdiByKind;

    // Throws when the process has ended. `program` is its full path, which finds its Wine process on the host.
    static OutsideUse Of(HANDLE process, const std::string& program);
};

} // namespace bench
