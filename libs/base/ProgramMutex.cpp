#include "base/ProgramMutex.h"

#include "base/Handles.h"

namespace {

base::UniqueHandle g_clientMutex;

// A mutex of an elevated installer cannot be opened, but the refusal shows that it is there.
bool MutexExists(const wchar_t* name) {
    const base::UniqueHandle mutex(OpenMutexW(SYNCHRONIZE, FALSE, name));
    return mutex || GetLastError() == ERROR_ACCESS_DENIED;
}

} // namespace

bool IsInstallerRunning() {
    return MutexExists(L"TessarunePlayer-Install");
}

bool IsUpdaterRunning() {
    return MutexExists(L"TessarunePlayer-Update");
}

bool CreateClientMutex() {
    if (g_clientMutex)
        return false;
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"TessarunePlayer-Client");
    const bool first = mutex && GetLastError() != ERROR_ALREADY_EXISTS;
    g_clientMutex.reset(mutex);
    return first;
}

void ReleaseClientMutex() {
    if (g_clientMutex)
        ReleaseMutex(g_clientMutex.get());
    g_clientMutex.reset();
}
