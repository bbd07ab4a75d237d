// What this process holds at one moment, for tests that look for leaks.
//
// Counted by trying handles and walking the heaps, because Wine leaves the system's own counters at zero.
#pragma once

#include <cstdint>

namespace test {

struct ResourceUse {
    int64_t kernelHandles = 0;
    int64_t threads = 0;
    int64_t gdiObjects = 0;
    // The calling thread's, child windows included.
    int64_t windows = 0;
    int64_t heapBytes = 0;

    static ResourceUse Now();
};

} // namespace test
