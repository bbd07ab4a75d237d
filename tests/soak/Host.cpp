#include "soak/Host.h"

#include "base/Files.h"
#include "base/Process.h"
#include "base/Text.h"
#include "driver/Desktop.h"
#include "support/HostFiles.h"
#include "support/Processes.h"
#include "support/Wait.h"

#include <psapi.h>

#include <algorithm>
#include <vector>

namespace soak {
namespace {

int64_t StatusField(const std::string& status, const std::string& field) {
    const size_t at = status.find("\n" + field + ":");
    return at == std::string::npos ? 0 : std::atoll(status.c_str() + at + field.size() + 2);
}

// Windows keeps the count of another process's handles from Wine's callers, but the system's list of all handles
// names each one's owner.
std::optional<int64_t> HandlesOf(DWORD pid) {
    struct Entry {
        PVOID object;
        ULONG_PTR ownerPid;
        HANDLE handle;
        ULONG access;
        USHORT creatorBackTrace;
        USHORT objectType;
        ULONG attributes;
        ULONG reserved;
    };
    struct List {
        ULONG_PTR count;
        ULONG_PTR reserved;
        Entry entries[1];
    };
    using Query = LONG(WINAPI*)(int, PVOID, ULONG, PULONG);
    constexpr int kExtendedHandleInformation = 64;
    static const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    if (!query)
        return std::nullopt;
    std::vector<char> buffer(1 << 20);
    for (int tries = 0; tries < 8; ++tries) {
        ULONG needed = 0;
        const LONG status =
            query(kExtendedHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
        if (status == 0) {
            const auto* list = reinterpret_cast<const List*>(buffer.data());
            return std::count_if(list->entries, list->entries + list->count,
                                 [pid](const Entry& entry) { return entry.ownerPid == pid; });
        }
        buffer.resize(std::max<size_t>(buffer.size() * 2, needed + 65536));
    }
    return std::nullopt;
}

} // namespace

std::optional<Use> UseOf(HANDLE process, const std::string& program) {
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(process, &exitCode) || exitCode != STILL_ACTIVE)
        return std::nullopt;
    Use use;
    PROCESS_MEMORY_COUNTERS_EX memory{.cb = sizeof memory};
    if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory))
        use.privateBytes = static_cast<int64_t>(memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage);
    DWORD handles = 0;
    if (GetProcessHandleCount(process, &handles) && handles > 0)
        use.handles = handles;
    else if (const auto listed = HandlesOf(GetProcessId(process)))
        use.handles = *listed;
    const std::optional<std::string> host = test::HostProcessFolder(program);
    if (!host)
        return use;
    const std::string status = test::ReadHostFile(*host + "status");
    use.threads = StatusField(status, "Threads");
    for (const std::string& task : test::ListHostFolder(*host + "task\\")) {
        std::string name = test::ReadHostFile(*host + "task\\" + task + "\\comm");
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
            name.pop_back();
        ++use.threadNames[name];
    }
    // Wine leaves another process's commit at zero; the host's resident data is the nearest figure.
    if (use.privateBytes == 0) {
        use.privateBytes = StatusField(status, "RssAnon") * 1024;
        use.memoryFromHost = true;
    }
    if (use.handles == 0) {
        use.handles = std::ssize(test::ListHostFolder(*host + "fd\\"));
        use.handlesFromHost = true;
    }
    return use;
}

bool SaveStacks(const std::string& path) {
    const std::optional<std::string> hostPath = driver::HostPath(path);
    if (!hostPath)
        return false;
    // Written beside and then renamed, since a program of the host gives no handle to wait on.
    const std::string script = "printf 'bt all\\nquit\\n' | winedbg > \"$1.part\" 2>&1; mv \"$1.part\" \"$1\"";
    if (!base::StartProcess("/bin/sh", {"-c", script, "sh", *hostPath}))
        return false;
    return test::WaitFor([&] { return base::FileExists(path); }, std::chrono::minutes(1));
}

bool KillHostProcess(const std::string& pid) {
    base::StartProcess("/bin/kill", {"-KILL", pid});
    return test::WaitFor([&] { return !test::HostProcessRuns(pid); });
}

} // namespace soak
