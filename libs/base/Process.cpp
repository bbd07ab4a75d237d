#include "base/Process.h"

#include "base/Encoding.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/ScopeExit.h"

#include <shellapi.h>

namespace base {

std::optional<DWORD> Process::Wait(std::chrono::milliseconds limit) const {
    DWORD code = 0;
    if (WaitForSingleObject(Handle(), static_cast<DWORD>(limit.count())) == WAIT_TIMEOUT)
        return std::nullopt;
    GetExitCodeProcess(Handle(), &code);
    return code;
}

void Process::Kill() const {
    TerminateProcess(Handle(), ERROR_PROCESS_ABORTED);
}

ProcessGroup::ProcessGroup() : m_job(CreateJobObjectW(nullptr, nullptr)) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(Handle(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
}

std::optional<Process> StartProcess(const std::string& program, const std::vector<std::string>& arguments,
                                    const ProcessGroup* group, HANDLE inherited) {
    std::string commandLine = QuoteArgument(program);
    for (const std::string& argument : arguments)
        commandLine += ' ' + QuoteArgument(argument);

    // Only the handle named here, and no other that happens to be inheritable.
    STARTUPINFOEXW startup{.StartupInfo{.cb = sizeof startup}};
    std::vector<std::byte> attributes;
    if (inherited) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        attributes.resize(size);
        startup.lpAttributeList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
        if (!InitializeProcThreadAttributeList(startup.lpAttributeList, 1, 0, &size) ||
            !UpdateProcThreadAttribute(startup.lpAttributeList, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &inherited,
                                       sizeof inherited, nullptr, nullptr))
            return std::nullopt;
    }
    const ScopeExit endAttributes([&] {
        if (startup.lpAttributeList)
            DeleteProcThreadAttributeList(startup.lpAttributeList);
    });

    // Suspended, so that the program is in its group before it can start others.
    PROCESS_INFORMATION started{};
    const DWORD flags = (group ? CREATE_SUSPENDED : 0) | (inherited ? EXTENDED_STARTUPINFO_PRESENT : 0);
    if (!CreateProcessW(U2W(program).c_str(), U2W(commandLine).data(), nullptr, nullptr, inherited != nullptr, flags,
                        nullptr, nullptr, &startup.StartupInfo, &started))
        return std::nullopt;
    // Wine starts a program of its host with no process of its own: the handle is null and the rest of the answer is
    // left as it was, so its thread "handle" may name an object of ours.
    if (!started.hProcess)
        return Process(UniqueHandle(), 0);

    const UniqueHandle thread(started.hThread);
    if (group) {
        AssignProcessToJobObject(group->Handle(), started.hProcess);
        ResumeThread(thread.get());
    }
    return Process(UniqueHandle(started.hProcess), started.dwProcessId);
}

std::vector<std::string> CommandLineArguments() {
    int count = 0;
    const UniqueLocal<wchar_t*> wide(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(W2U(wide.get()[i]));
    return arguments;
}

std::string EnvironmentVariable(const std::string& name) {
    const std::wstring wideName = U2W(name);
    std::wstring value(GetEnvironmentVariableW(wideName.c_str(), nullptr, 0), L'\0');
    value.resize(GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size())));
    return W2U(value);
}

bool OpenLink(std::string_view url) {
    if (!IsWebUrl(url)) {
        TS_LOG_WARNING("refused to open a link that is no web address");
        return false;
    }
    // The shell pastes the address into the browser's command line, where a quote or blank would end it.
    const std::string escaped = util::StringU::ReplaceAll(util::StringU::ReplaceAll(url, "\"", "%22"), " ", "%20");
    const std::wstring wide = U2W(escaped);
    SHELLEXECUTEINFOW request{
        .cbSize = sizeof request, .lpVerb = L"open", .lpFile = wide.c_str(), .nShow = SW_SHOWNORMAL};
    return ShellExecuteExW(&request);
}

} // namespace base
