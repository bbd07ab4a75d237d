/*
 * Looks at processes from two sides: by Windows ids through the Windows calls, and by host ids
 * through the text files under the host's proc folder. The two kinds of id are not
 * interchangeable. The host's side starts from AllHostProcesses, whose callers then drop what has
 * ended with HostProcessRuns. A process can end between any two reads, so a file that can no
 * longer be read yields an empty text and not an error.
 */
#include "support/Processes.h"

#include "base/Encoding.h"
#include "base/Handles.h"
#include "base/Process.h"
#include "support/HostFiles.h"

#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace test {
namespace {

constexpr char kProc[] = "Z:\\proc\\";

// Those that have ended but wait to be reaped among them.
std::vector<HostProcess> AllHostProcesses() {
    std::vector<HostProcess> found;
    for (const std::string& pid : ListHostFolder(kProc)) {
        if (pid.empty() || !isdigit(static_cast<unsigned char>(pid[0])))
            continue;
        std::string line = ReadHostFile(kProc + pid + "\\cmdline");
        // The host ends each argument with a null, so "a", "b" becomes "a b " with a closing
        // blank. A text sought later may thus span several arguments.
        std::replace(line.begin(), line.end(), '\0', ' ');
        found.push_back({pid, std::move(line)});
    }
    return found;
}

// Every program of a desktop, Wine's and the host's programs that they start, inherits its Wine prefix. Other
// desktops run other checkouts' tests side by side, whose command lines hold the same test accounts.
bool OnThisDesktop(const std::string& pid) {
    static const std::string prefix = [] {
        wchar_t value[MAX_PATH * 2]{};
        const DWORD length = GetEnvironmentVariableW(L"WINEPREFIX", value, static_cast<DWORD>(std::size(value)));
        return length && length < std::size(value) ? "WINEPREFIX=" + W2U(value) : std::string();
    }();
    // Without a prefix there is nothing to tell desktops apart by, so every process counts as this
    // one's.
    if (prefix.empty())
        return true;
    const std::string environment = ReadHostFile(kProc + pid + "\\environ");
    for (size_t start = 0; start < environment.size();) {
        const size_t end = std::min(environment.find('\0', start), environment.size());
        // Compares the whole entry, so a prefix of /t/a does not match a process whose prefix is
        // /t/ab.
        if (environment.compare(start, end - start, prefix) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

std::vector<DWORD> ProcessesNamed(const std::string& fileName) {
    const base::UniqueHandle snapshot = base::AdoptFile(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    const std::wstring wanted = U2W(fileName);
    std::vector<DWORD> found;
    PROCESSENTRY32W entry{.dwSize = sizeof entry};
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
        // The comparison minds case, so the name must be spelled as the system lists it.
        if (entry.szExeFile == wanted)
            found.push_back(entry.th32ProcessID);
    }
    return found;
}

std::string CommandLineOf(DWORD pid) {
    using Query = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, void*, ULONG, ULONG*);
    static const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    const base::UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
    PROCESS_BASIC_INFORMATION basic{};
    if (!process || !query || query(process.get(), ProcessBasicInformation, &basic, sizeof basic, nullptr) < 0)
        return {};
    // Its parameters, and their command line, are in its own memory.
    const auto read = [&](const void* from, void* to, size_t size) {
        // A partial read counts as a failure, so that no half-filled structure is used.
        SIZE_T done = 0;
        return ReadProcessMemory(process.get(), from, to, size, &done) && done == size;
    };
    PEB peb{};
    RTL_USER_PROCESS_PARAMETERS parameters{};
    // The path leads from the PEB to the parameters and on to the text. Each pointer is an address
    // in the other process, so it can only be copied from, never followed here.
    if (!read(basic.PebBaseAddress, &peb, sizeof peb) || !read(peb.ProcessParameters, &parameters, sizeof parameters))
        return {};
    // Length counts bytes without a closing null: 20 bytes make 10 characters.
    std::wstring line(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
    if (!read(parameters.CommandLine.Buffer, line.data(), line.size() * sizeof(wchar_t)))
        return {};
    return W2U(line);
}

bool OwnsWindow(DWORD pid) {
    struct Search {
        DWORD pid;
        bool found = false;
    } search{pid};
    EnumWindows(
        [](HWND window, LPARAM context) {
            auto& search = *reinterpret_cast<Search*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            search.found = owner == search.pid;
            // FALSE stops at the first match; going on would let the next window overwrite
            // `found`.
            return search.found ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HostProcess> HostCommandLines() {
    std::vector<HostProcess> found = AllHostProcesses();
    std::erase_if(
        found, [](const HostProcess& process) { return !HostProcessRuns(process.pid) || !OnThisDesktop(process.pid); });
    return found;
}

// Unlike HostCommandLines, this does not keep to this desktop, so the texts should hold something
// of this checkout, such as a full path. An empty list matches every running process.
std::vector<std::string> HostProcesses(const std::vector<std::string>& texts) {
    std::vector<std::string> found;
    for (const HostProcess& process : AllHostProcesses()) {
        const bool matches = std::ranges::all_of(
            texts, [&](const std::string& text) { return process.commandLine.find(text) != std::string::npos; });
        if (matches && HostProcessRuns(process.pid))
            found.push_back(process.pid);
    }
    return found;
}

bool HostProcessRuns(const std::string& pid) {
    const std::string status = ReadHostFile(kProc + pid + "\\status");
    // An empty status means that the process's folder is gone; state Z marks one that has ended
    // but is not yet reaped.
    return !status.empty() && status.find("State:\tZ") == std::string::npos;
}

std::optional<std::string> HostProcessFolder(const std::string& program) {
    // The Wine process's command line starts with the program; others, such as a launcher's, may name it further on.
    for (const std::string& pid : HostProcesses({program})) {
        if (ReadHostFile(kProc + pid + "\\cmdline").starts_with(program))
            return kProc + pid + "\\";
    }
    return std::nullopt;
}

int64_t HostStatusField(const std::string& status, const std::string& field) {
    // The newline before the name keeps "Pid" from matching inside "PPid:". It also means that the
    // file's first line is never found.
    const size_t at = status.find("\n" + field + ":");
    // The 2 stands for the newline and the colon. atoll skips the blanks and stops at the unit, so
    // "RssAnon:  120 kB" gives 120.
    return at == std::string::npos ? 0 : std::atoll(status.c_str() + at + field.size() + 2);
}

std::optional<std::vector<SystemHandle>> SystemHandles() {
    // The buffer is read as this layout, so its fields and those of SystemHandle must keep their
    // order and sizes.
    struct List {
        ULONG_PTR count;
        ULONG_PTR reserved;
        SystemHandle entries[1];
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
        if (query(kExtendedHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed) == 0) {
            const auto* list = reinterpret_cast<const List*>(buffer.data());
            return std::vector<SystemHandle>(list->entries, list->entries + list->count);
        }
        // Handles may be opened between two calls, hence the spare room. If 3000000 bytes are
        // needed after the first try with 1048576, the next has 3065536, as that exceeds the
        // doubled size.
        buffer.resize(std::max<size_t>(buffer.size() * 2, needed + 65536));
    }
    return std::nullopt;
}

// Programs inherit the environment as it is when they start, so this must run before the test
// starts them.
void PassDebugChannelsToChildren() {
    // Wine reads them at a process's start, so this one runs on without.
    if (const std::string channels = base::EnvironmentVariable("TESSARUNE_CHILD_WINEDEBUG"); !channels.empty())
        SetEnvironmentVariableA("WINEDEBUG", channels.c_str());
}

} // namespace test
