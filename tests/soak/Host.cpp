/*
 * Gathers one reading of a process's costs, asking Windows first and turning to the host's process
 * folder for what Windows left at zero. The dump of stacks and the kill run host programs instead,
 * and judge success by polling for the effect: a file that appears, a process that is gone.
 */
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

// Windows keeps the count of another process's handles from Wine's callers, but the system's list names each owner.
std::optional<int64_t> HandlesOf(DWORD pid) {
    const std::optional<std::vector<test::SystemHandle>> handles = test::SystemHandles();
    if (!handles)
        return std::nullopt;
    return std::ranges::count(*handles, static_cast<ULONG_PTR>(pid), &test::SystemHandle::ownerPid);
}

} // namespace

std::optional<Use> UseOf(HANDLE process, const std::string& program) {
    DWORD exitCode = 0;
    // A process whose exit code cannot be read counts as ended too.
    if (!GetExitCodeProcess(process, &exitCode) || exitCode != STILL_ACTIVE)
        return std::nullopt;
    Use use;
    PROCESS_MEMORY_COUNTERS_EX memory{.cb = sizeof memory};
    if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory))
        use.privateBytes = static_cast<int64_t>(memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage);
    DWORD handles = 0;
    // A count of zero is taken as not counted. If the system's list names no handle of this
    // process either, the zero stays and leads to the host's open files below.
    if (GetProcessHandleCount(process, &handles) && handles > 0)
        use.handles = handles;
    else if (const auto listed = HandlesOf(GetProcessId(process)))
        use.handles = *listed;
    const std::optional<std::string> host = test::HostProcessFolder(program);
    // Without a host folder the thread count stays at zero and the names stay empty, which then
    // means unknown.
    if (!host)
        return use;
    const std::string status = test::ReadHostFile(*host + "status");
    use.threads = test::HostStatusField(status, "Threads");
    for (const std::string& task : test::ListHostFolder(*host + "task\\")) {
        std::string name = test::ReadHostFile(*host + "task\\" + task + "\\comm");
        // The host ends the name with a line break, which would otherwise become part of the map's
        // key.
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
            name.pop_back();
        ++use.threadNames[name];
    }
    // Wine leaves another process's commit at zero; the host's resident data is the nearest figure.
    if (use.privateBytes == 0) {
        // The host gives this field in kilobytes: 2048 becomes 2097152 bytes.
        use.privateBytes = test::HostStatusField(status, "RssAnon") * 1024;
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
    // The path goes in as the script's first argument, after "sh" as its $0, so spaces or quotes
    // in it need no escaping.
    if (!base::StartProcess("/bin/sh", {"-c", script, "sh", *hostPath}))
        return false;
    // No file may lie at the path beforehand, as it would end the wait at once.
    return test::WaitFor([&] { return base::FileExists(path); }, std::chrono::minutes(1));
}

bool KillHostProcess(const std::string& pid) {
    base::StartProcess("/bin/kill", {"-KILL", pid});
    // Only the process's absence counts, so one that had already ended gives true.
    return test::WaitFor([&] { return !test::HostProcessRuns(pid); });
}

std::optional<std::string> BrowserFolder() {
    const auto folder = driver::HostPath(base::ProgramFolder());
    return folder ? std::optional(*folder + "tempCef") : std::nullopt;
}

} // namespace soak
