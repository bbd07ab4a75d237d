#include "base/ApkInfo.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/Process.h"
#include "base/Text.h"

#include <windows.h>

#include <chrono>
#include <thread>

namespace base {
namespace {

using namespace std::chrono_literals;

constexpr auto kToolLimit = 15s;
constexpr auto kPollStep = 20ms;
constexpr char kHostShell[] = "/bin/sh";
// Under Wine the host's tool has no process handle and a pipe for its output stays empty, so the shell writes the
// output beside and renames it when the tool is done; a failure leaves an empty file, which ends the wait as well.
constexpr char kHostScript[] = "aapt dump badging \"$1\" > \"$2.part\" 2>/dev/null && mv \"$2.part\" \"$2\" || "
                               "{ rm -f \"$2.part\"; : > \"$2\"; }";

// The value after `key='` up to the quote that ends it: one followed by a blank or the end of the line.
std::string Quoted(std::string_view line, std::string_view key) {
    const size_t start = line.find(key);
    if (start == std::string_view::npos)
        return {};
    const size_t first = start + key.size();
    for (size_t end = line.find('\'', first); end != std::string_view::npos; end = line.find('\'', end + 1))
        if (end + 1 == line.size() || line[end + 1] == ' ')
            return std::string(line.substr(first, end - first));
    return {};
}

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

std::string OutputPath() {
    wchar_t folder[MAX_PATH + 1] = {};
    if (!GetTempPathW(MAX_PATH, folder))
        return {};
    return W2U(folder) + "apk_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(GetCurrentThreadId()) +
           ".txt";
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
    if (!WaitForFile(output, stop))
        return std::nullopt;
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
    UniqueHandle file(CreateFileW(U2W(output).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_TEMPORARY, nullptr));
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
        return std::nullopt;
    }
    return *exit == 0 ? ReadFileBytes(output) : std::nullopt;
}

} // namespace

std::optional<ApkInfo> ParseBadging(std::string_view badging) {
    ApkInfo info;
    std::string plainLabel;
    std::string chineseLabel;
    bool named = false;
    for (std::string_view rest = badging; !rest.empty();) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.starts_with("package:")) {
            info.packageName = Quoted(line, "name='");
            info.versionCode = Quoted(line, "versionCode='");
            info.versionName = Quoted(line, "versionName='");
            named = true;
        } else if (line.starts_with("application-label-zh-CN:") || line.starts_with("application-label-zh:")) {
            if (chineseLabel.empty())
                chineseLabel = Quoted(line, ":'");
        } else if (line.starts_with("application-label:")) {
            plainLabel = Quoted(line, ":'");
        } else if (line.starts_with("application:") && plainLabel.empty()) {
            plainLabel = Quoted(line, "label='");
        }
    }
    if (!named)
        return std::nullopt;
    info.label = chineseLabel.empty() ? plainLabel : chineseLabel;
    return info;
}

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
