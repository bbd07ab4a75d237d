// Walks the stack of a thread that stands still. One thread at a time, since the symbol engine allows no more.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace base {

// What the symbol engine does not know stays "N/A".
struct StackFrame {
    std::string module = "N/A"; // with the offset into it, which is all there is without symbols
    std::string function = "N/A";
    std::string file = "N/A";
    std::string line = "N/A";
};

// Innermost first; a runaway recursion is cut off.
std::vector<StackFrame> GetCallStack(DWORD threadId, CONTEXT context);

} // namespace base
