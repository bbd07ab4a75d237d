#include "soak/Host.h"

#include "base/Encoding.h"
#include "base/Handles.h"
#include "base/Process.h"
#include "base/Text.h"
#include "support/HostFiles.h"
#include "support/Wait.h"

#include <psapi.h>

#include <algorithm>

namespace soak {
namespace {

constexpr char kProc[] = "Z:\\proc\\";

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW(U2W(folder + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (entry.cFileName[0] != L'.')
            names.push_back(W2U(entry.cFileName));
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}

bool Running(const std::string& pid) {
    const std::string status = test::ReadHostFile(kProc + pid + "\\status");
    // A zombie has ended too.
    return !status.empty() && status.find("State:\tZ") == std::string::npos;
}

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

std::vector<std::string> HostProcesses(const std::vector<std::string>& texts) {
    std::vector<std::string> found;
    for (const std::string& pid : Entries(kProc)) {
        if (pid.empty() || !isdigit(static_cast<unsigned char>(pid[0])))
            continue;
        std::string line = test::ReadHostFile(kProc + pid + "\\cmdline");
        std::replace(line.begin(), line.end(), '\0', ' ');
        const bool matches =
            std::ranges::all_of(texts, [&](const std::string& text) { return line.find(text) != std::string::npos; });
        if (matches && Running(pid))
            found.push_back(pid);
    }
    return found;
}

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
    // The Wine process is the host process whose command line starts with the program's path.
    for (const std::string& pid : HostProcesses({program})) {
        if (!test::ReadHostFile(kProc + pid + "\\cmdline").starts_with(program))
            continue;
        const std::string status = test::ReadHostFile(kProc + pid + "\\status");
        use.threads = StatusField(status, "Threads");
        // Wine leaves another process's commit at zero; the host's resident data is the nearest figure.
        if (use.privateBytes == 0) {
            use.privateBytes = StatusField(status, "RssAnon") * 1024;
            use.memoryFromHost = true;
        }
        if (use.handles == 0) {
            use.handles = std::ssize(Entries(kProc + pid + "\\fd\\"));
            use.handlesFromHost = true;
        }
    }
    return use;
}

bool KillHostProcess(const std::string& pid) {
    base::StartProcess("/bin/kill", {"-KILL", pid});
    return test::WaitFor([&] { return !Running(pid); });
}

std::optional<std::string> HostPath(const std::string& path) {
    if (path.size() < 2 || (path[0] != 'Z' && path[0] != 'z') || path[1] != ':')
        return std::nullopt;
    return util::StringU::ReplaceAll(path.substr(2), "\\", "/");
}

} // namespace soak
