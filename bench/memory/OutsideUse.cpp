/*
 * Takes a snapshot of another process from several sources: Windows calls for memory and windows,
 * the system's handle list, the GDI table in the process's own memory, and the host's status file.
 * OutsideUse::Of reads them one after another, so the figures are close in time but not from a
 * single instant. An ended process or an unreadable handle list throws, while the other sources
 * leave their figures at zero when they cannot be read.
 */
#include "OutsideUse.h"

#include "base/Handles.h"
#include "support/HostFiles.h"
#include "support/Processes.h"

#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <stdexcept>
#include <vector>

namespace bench {
namespace {

// A row of the GDI objects' table, which the process's environment block points at.
struct GdiEntry {
    // Rows are copied as raw bytes from the other process, so the order and sizes of the fields
    // must match its table: 8 + 4 + 2 + 1 + 1 + 8 = 24 bytes a row.
    UINT64 object;
    ULONG owner;
    USHORT unique;
    UCHAR type;
    UCHAR extType;
    UINT64 userPointer;
};
constexpr size_t kGdiEntries = 0x10000;
constexpr size_t kGdiTableInPeb = 0xF8;

template <typename Function>
Function NtCall(const char* name) {
    // Nothing checks Function against the real signature, so the caller has to name the right one.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

// The name of a handle's type, from a copy of it in this process; cached by the type's number.
std::string TypeName(HANDLE process, const test::SystemHandle& entry) {
    static std::map<USHORT, std::string> names;
    if (const auto known = names.find(entry.objectType); known != names.end())
        return known->second;
    HANDLE copy = nullptr;
    // NtQueryObject understands only handles of the calling process, hence the copy. When copying
    // fails, the number stands in for the name and is not cached, so the next handle of that type
    // tries again.
    if (!DuplicateHandle(process, entry.handle, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return "type " + std::to_string(entry.objectType);
    using Query = LONG(WINAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
    static const auto query = NtCall<Query>("NtQueryObject");
    constexpr int kTypeInformation = 2;
    alignas(8) char buffer[4096]{};
    ULONG needed = 0;
    std::string name = "type " + std::to_string(entry.objectType);
    if (query(copy, kTypeInformation, buffer, sizeof buffer, &needed) == 0) {
        // The result begins with the name's UNICODE_STRING, whose text lies in the same buffer.
        // Length is in bytes, so "Event" has 10 and the loop takes 5 characters.
        const auto* text = reinterpret_cast<const UNICODE_STRING*>(buffer);
        name.clear();
        for (USHORT i = 0; i < text->Length / 2; ++i)
            name += static_cast<char>(text->Buffer[i]);
        names[entry.objectType] = name;
    }
    CloseHandle(copy);
    return name;
}

const char* GdiKind(UCHAR extType) {
    switch (extType) {
    case 0x01:
        return "dc";
    case 0x04:
        return "region";
    case 0x05:
        return "bitmap";
    case 0x06:
        return "client";
    case 0x07:
        return "path";
    case 0x08:
        return "palette";
    case 0x09:
        return "colour space";
    case 0x0a:
        return "font";
    case 0x10:
        return "brush";
    case 0x21:
        return "metafile dc";
    case 0x26:
        return "metafile";
    case 0x30:
        return "pen";
    case 0x50:
        return "extended pen";
    case 0x66:
        return "enhanced metafile";
    default:
        // Unlisted kinds share one entry, so the counts in gdiByKind still add up to gdiObjects.
        return "other";
    }
}

void CountGdiObjects(HANDLE process, OutsideUse& use) {
    using Query = LONG(WINAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
    static const auto query = NtCall<Query>("NtQueryInformationProcess");
    PROCESS_BASIC_INFORMATION basic{};
    ULONG length = 0;
    if (query(process, 0, &basic, sizeof basic, &length) != 0)
        return;
    UINT64 table = 0;
    SIZE_T read = 0;
    // The offset is in bytes, hence the char pointer. Both this address and the table's are valid
    // in the other process only, so they are read through ReadProcessMemory and must not be
    // dereferenced here. A null table leaves the counts at zero.
    if (!ReadProcessMemory(process, static_cast<char*>(static_cast<void*>(basic.PebBaseAddress)) + kGdiTableInPeb,
                           &table, sizeof table, &read) ||
        !table)
        return;
    std::vector<GdiEntry> entries(kGdiEntries);
    if (!ReadProcessMemory(process, reinterpret_cast<void*>(table), entries.data(), entries.size() * sizeof(GdiEntry),
                           &read))
        return;
    for (const GdiEntry& entry : entries) {
        // A row whose type is zero is not counted as an object.
        if (entry.type) {
            ++use.gdiObjects;
            ++use.gdiByKind[GdiKind(entry.extType)];
        }
    }
}

struct WindowCount {
    DWORD pid;
    int64_t count = 0;
};

// EnumChildWindows itself descends to children of children, so this must not enumerate again or
// they would be counted twice.
BOOL CALLBACK CountChild(HWND, LPARAM data) {
    ++reinterpret_cast<WindowCount*>(data)->count;
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM data) {
    auto* windows = reinterpret_cast<WindowCount*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == windows->pid) {
        ++windows->count;
        // Children are counted for the top-level window they sit under; their own process is not
        // looked at.
        EnumChildWindows(window, CountChild, data);
    }
    return TRUE;
}

} // namespace

OutsideUse OutsideUse::Of(HANDLE process, const std::string& program) {
    DWORD exitCode = 0;
    // A handle outlives its process, so without this check an ended process could pass for one
    // that holds very little.
    if (!GetExitCodeProcess(process, &exitCode) || exitCode != STILL_ACTIVE)
        throw std::runtime_error("the process has ended");
    OutsideUse use;
    PROCESS_MEMORY_COUNTERS_EX memory{.cb = sizeof memory};
    // Where PrivateUsage is reported as zero, PagefileUsage takes its place.
    if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory))
        use.privateBytes = static_cast<int64_t>(memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage);
    const DWORD pid = GetProcessId(process);
    const std::optional<std::vector<test::SystemHandle>> handles = test::SystemHandles();
    if (!handles)
        throw std::runtime_error("the system's list of handles cannot be read");
    for (const test::SystemHandle& entry : *handles) {
        if (entry.ownerPid == pid) {
            ++use.kernelHandles;
            ++use.handlesByType[TypeName(process, entry)];
        }
    }
    CountGdiObjects(process, use);
    WindowCount windows{pid};
    EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&windows));
    use.windows = windows.count;
    if (const std::optional<std::string> host = test::HostProcessFolder(program)) {
        const std::string status = test::ReadHostFile(*host + "status");
        // The status file gives RssAnon in kB: 2048 there becomes 2097152 bytes.
        use.residentBytes = test::HostStatusField(status, "RssAnon") * 1024;
        use.threads = test::HostStatusField(status, "Threads");
    }
    return use;
}

} // namespace bench
