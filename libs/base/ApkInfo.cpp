#include "base/ApkInfo.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/Process.h"
#include "base/Text.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace base {
namespace {

using namespace std::chrono_literals;

constexpr auto kToolLimit = 15s;
constexpr auto kPollStep = 20ms;
// A killed tool lets go of its output soon after.
constexpr auto kKilledToolEnd = 1s;
constexpr char kHostShell[] = "/bin/sh";
// Under Wine the host's tool has no process handle and a pipe for its output stays empty, so the shell writes the
// output beside and renames it when the tool is done; a failure leaves an empty file, which ends the wait as well.
// Nobody waits any more for an output whose mark is there, and the shell removes both.
constexpr char kHostScript[] = "aapt dump badging \"$1\" > \"$2.part\" 2>/dev/null && mv \"$2.part\" \"$2\" || "
                               "{ rm -f \"$2.part\"; : > \"$2\"; }; [ -e \"$2.gone\" ] && rm -f \"$2\" \"$2.gone\"";

bool IsWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::string UnixPath(const std::string& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix)
        return {};
    char* unix = toUnix(U2W(path).c_str());
    if (!unix)
        return {};
    std::string result = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

// Of this call alone: a tool that outlived an earlier call's wait may still put its output in that call's place.
std::string OutputPath() {
    static std::atomic<unsigned> calls = 0;
    wchar_t folder[MAX_PATH + 1] = {};
    // A folder too long for the buffer is told by the length that it would need.
    const DWORD length = GetTempPathW(std::size(folder), folder);
    if (length == 0 || length >= std::size(folder))
        return {};
    return W2U(folder) + "apk_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++calls) + ".txt";
}

// The host's tool cannot be stopped and writes its output whenever it is done: the mark tells it to remove it, unless
// it is done already. It writes before it looks for the mark, and the mark is made before the output is looked for.
void LeaveToTheHostTool(const std::string& output) {
    const std::string mark = output + ".gone";
    if (WriteFileSafe(mark, {}) && FileExists(output)) {
        RemoveFile(output);
        RemoveFile(mark);
    }
}

bool WaitForFile(const std::string& path, const std::stop_token& stop) {
    for (auto waited = 0ms; waited < kToolLimit && !stop.stop_requested(); waited += kPollStep) {
        if (FileExists(path))
            return true;
        std::this_thread::sleep_for(kPollStep);
    }
    return false;
}

std::optional<std::string> RunHostTool(const std::string& apk, const std::string& output, const std::stop_token& stop) {
    const std::string unixApk = UnixPath(apk);
    const std::string unixOutput = UnixPath(output);
    if (unixApk.empty() || unixOutput.empty())
        return std::nullopt;
    if (!StartProcess(kHostShell, {"-c", kHostScript, "sh", unixApk, unixOutput})) {
        TS_LOG_WARNING("appt is null");
        return std::nullopt;
    }
    if (!WaitForFile(output, stop)) {
        LeaveToTheHostTool(output);
        return std::nullopt;
    }
    return ReadFileBytes(output);
}

std::optional<std::string> RunWindowsTool(const std::string& apk, const std::string& output,
                                          const std::stop_token& stop) {
    const std::string tool = ProgramFolder() + "aapt.exe";
    if (!FileExists(tool)) {
        TS_LOG_WARNING("appt is null");
        return std::nullopt;
    }
    SECURITY_ATTRIBUTES inherit{.nLength = sizeof inherit, .bInheritHandle = TRUE};
    // Shared for deleting, so that the file can be removed while a killed tool still holds it, and goes with it.
    UniqueHandle file(CreateFileW(U2W(output).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, &inherit,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::wstring commandLine = U2W(QuoteArgument(tool) + " dump badging " + QuoteArgument(apk));
    STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES};
    startup.hStdOutput = file.get();
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(U2W(tool).c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &started))
        return std::nullopt;
    const Process process(UniqueHandle(started.hProcess), started.dwProcessId);
    CloseHandle(started.hThread);
    file.reset();
    std::optional<DWORD> exit;
    for (auto waited = 0ms; !exit && waited < kToolLimit && !stop.stop_requested(); waited += kPollStep)
        exit = process.Wait(kPollStep);
    if (!exit) {
        process.Kill();
        process.Wait(kKilledToolEnd);
        return std::nullopt;
    }
    return *exit == 0 ? ReadFileBytes(output) : std::nullopt;
}

} // namespace

std::optional<ApkInfo> ReadApkInfo(const std::string& path, const std::stop_token& stop) {
    if (path.empty() || !FileExists(path))
        return std::nullopt;
    const std::string output = OutputPath();
    if (output.empty())
        return std::nullopt;
    RemoveFile(output);
    const std::optional<std::string> badging =
        IsWine() ? RunHostTool(path, output, stop) : RunWindowsTool(path, output, stop);
    RemoveFile(output);
    if (!badging || badging->empty())
        return std::nullopt;
    return ParseBadging(*badging);
}

} // namespace base
