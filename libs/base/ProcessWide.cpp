#include "base/ProcessWide.h"

#include <windows.h>

bool base::AreOtherThreadsGone() {
    using Function = BOOLEAN(NTAPI*)();
    const auto shutdownInProgress = reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlDllShutdownInProgress")));
    return shutdownInProgress && shutdownInProgress();
}
