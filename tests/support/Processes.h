// Finding a program's processes: as Windows lists them, and as Wine's host runs them, since Wine tells nothing of
// another process's processor time, threads or open files. Any thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test {

// The ids of the processes whose program file is named so, such as "PadViewer.exe".
std::vector<DWORD> ProcessesNamed(const std::string& fileName);

// The command line with which Windows started the process, as the process itself sees it; empty when it cannot be
// read, such as once the process has ended.
std::string CommandLineOf(DWORD pid);

// Whether the process owns a top-level window, shown or not.
bool OwnsWindow(DWORD pid);

struct HostProcess {
    std::string pid;
    // Its arguments, with a blank between two. A Wine process's start with its program's Windows path.
    std::string commandLine;
};

// Every process of the host that runs on this desktop, Wine's and the host's own programs alike.
std::vector<HostProcess> HostCommandLines();

// The host's ids of the running processes whose command lines hold every one of these texts.
std::vector<std::string> HostProcesses(const std::vector<std::string>& texts);

// False once the host's process has ended, even while it waits to be reaped.
bool HostProcessRuns(const std::string& pid);

// The host's folder under Z:\proc\, with a trailing separator, of the Wine process that runs this program: the one
// whose command line starts with the program's full Windows path. Nothing while none runs.
std::optional<std::string> HostProcessFolder(const std::string& program);

// A number field of a host process's status file, such as "Threads" or "RssAnon"; 0 when it has none.
int64_t HostStatusField(const std::string& status, const std::string& field);

// A handle as the system's list of every process's handles shows it. Windows keeps the count of another process's
// handles from Wine's callers, but this list names each handle's owner.
struct SystemHandle {
    PVOID object;
    ULONG_PTR ownerPid;
    HANDLE handle;
    ULONG access;
    USHORT creatorBackTrace;
    USHORT objectType;
    ULONG attributes;
    ULONG reserved;
};

// Every handle of every process; nothing when the list cannot be read.
std::optional<std::vector<SystemHandle>> SystemHandles();

// Gives the programs that this one starts the debug channels that its launcher kept for them, heap checking among
// them, where the code under test runs in those programs and not in this one.
void PassDebugChannelsToChildren();

} // namespace test
