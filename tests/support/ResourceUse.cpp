/*
 * Counts what the process holds, so that a test can subtract one reading from a later one. Now
 * runs the four process-wide counters in turn, then enumerates the calling thread's windows, whose
 * callbacks add to the result through a pointer passed as LPARAM. Each call counts afresh and
 * keeps nothing between calls.
 */
#include "support/ResourceUse.h"

#include "base/Handles.h"

#include <tlhelp32.h>

#include <vector>

namespace test {
namespace {

constexpr uintptr_t kHandleLimit = 0x10000;

int64_t CountKernelHandles() {
    int64_t count = 0;
    DWORD flags = 0;
    for (uintptr_t handle = 4; handle < kHandleLimit / 4; handle += 4)
        count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) ? 1 : 0;
    return count;
}

int64_t CountThreads() {
    // The snapshot covers the threads of the whole system whatever process id is given, hence the
    // comparison of owners below.
    const base::UniqueHandle snapshot = base::AdoptFile(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    int64_t count = 0;
    // Thread32First fails unless dwSize is set beforehand.
    THREADENTRY32 thread{.dwSize = sizeof thread};
    for (BOOL more = Thread32First(snapshot.get(), &thread); more; more = Thread32Next(snapshot.get(), &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    return count;
}

int64_t CountGdiObjects() {
    int64_t count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (count > 0)
        return count;
    // Wine knows an object by the low word of its handle alone.
    for (uintptr_t handle = 1; handle < kHandleLimit; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0 ? 1 : 0;
    return count;
}

BOOL CALLBACK CountOne(HWND, LPARAM count) {
    ++*reinterpret_cast<int64_t*>(count);
    return TRUE;
}

// EnumChildWindows also visits grandchildren, so a window with three descendants adds four.
BOOL CALLBACK CountWithChildren(HWND window, LPARAM count) {
    EnumChildWindows(window, CountOne, count);
    return CountOne(window, count);
}

int64_t CountHeapBytes() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    int64_t bytes = 0;
    for (HANDLE heap : heaps) {
        // A checking heap holds on to the blocks freed last; these push out whatever large ones they were.
        for (int block = 0; block < 4096; ++block)
            HeapFree(heap, 0, HeapAlloc(heap, 0, 8));
        // Keeps other threads from changing the heap between two steps of the walk.
        HeapLock(heap);
        // The zeroed entry starts the walk at the heap's beginning. Free and uncommitted ranges
        // are walked too but add nothing.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

} // namespace

ResourceUse ResourceUse::Now() {
    ResourceUse use{.kernelHandles = CountKernelHandles(),
                    .threads = CountThreads(),
                    .gdiObjects = CountGdiObjects(),
                    .heapBytes = CountHeapBytes()};
    EnumThreadWindows(GetCurrentThreadId(), CountWithChildren, reinterpret_cast<LPARAM>(&use.windows));
    return use;
}

} // namespace test
