#include "base/CrashHandler.h"

#include "base/CallStack.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/IniFile.h"
#include "base/Log.h"
#include "base/Path.h"
#include "base/ProcessWide.h"
#include "base/Regedit.h"
#include "base/ScopeExit.h"
#include "base/SysInfo.h"
#include "base/Threads.h"
#include "base/Version.h"

#include <dbghelp.h>

#include <atomic>
#include <csignal>

namespace base {
namespace {

// The faulting thread may hold a lock that the writing needs; the process must end even then.
constexpr DWORD kWritingLimitMs = 60'000;

struct Fault {
    DWORD threadId = 0;
    EXCEPTION_POINTERS* exception = nullptr;
};

struct CrashFiles {
    std::string text;
    std::string time;
    std::string dump;
};

CrashFiles FilesOf(CrashProgram program) {
    using util::Path;
    if (program == CrashProgram::Client)
        return {Path::GetCrashDataPath(), Path::GetCrashTimePath(), Path::GetMiniDumpPath()};
    return {Path::GetPlayCrashPath(), Path::GetPlayCrashTimePath(), Path::GetPlayDumpPath()};
}

CrashInfo Describe(const Fault& fault, const CrashOptions& options) {
    using util::CSysInfo;
    const EXCEPTION_RECORD& record = *fault.exception->ExceptionRecord;
    SYSTEMTIME now;
    GetLocalTime(&now);

    CrashInfo crash;
    crash.time = Format("%d-%d-%d %d:%d:%d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    crash.code = Format("%08lX", record.ExceptionCode);
    crash.memory = CSysInfo::GetMemoryInfo();

    std::string& text = crash.text;
    text = Format("\n\nTime : [%04d-%02d-%02d %02d:%02d:%02d]", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                  now.wSecond);
    text += "\nSystemVersion : " + CSysInfo::GetOSName();
    text += "\nCPU : " + CSysInfo::GetCpuInfo();
    text += "\nMemory : " + crash.memory;
    text += "\nMac=" + CSysInfo::GetMac();
    text += "\nversion=" + (options.version ? options.version() : kVersion);
    text += "\nuuid=" + CSysInfo::instance().GetUuid();
    text += "\ncuid=" + CSysInfo::GetMachineId();
    if (options.program == CrashProgram::Client)
        text += "\nsource=" + util::regedit::GetInstallChannel().id;
    text += "\nErrorCode : " + crash.code;
    text += Format("\nAddress : %08zX", reinterpret_cast<std::size_t>(record.ExceptionAddress));
    text += Format("\nFlags : %08lX\n", record.ExceptionFlags);
    text += "CallStack: \n\n";
    for (const StackFrame& frame : GetCallStack(fault.threadId, *fault.exception->ContextRecord))
        text += frame.function + "() : [" + frame.module + "] (File: " + frame.file + " @Line " + frame.line + ")\n\n";
    text += '\n';
    return crash;
}

void WriteCrashInfo(const CrashInfo& crash, const CrashFiles& files) {
    const IniFile time(files.time);
    time.SetText("CrashInfo", "crashTime", crash.time);
    time.SetText("CrashInfo", "funcType", crash.code);
    std::ignore = WriteFileSafe(files.text, crash.text + '\n');
}

bool WriteDumpFile(const Fault& fault, const std::wstring& path) {
    const UniqueHandle file = AdoptFile(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    // Left to itself, Wine loads every module and copies each function's unwind data, which takes many seconds.
    SymInitializeW(GetCurrentProcess(), nullptr, FALSE);
    const ScopeExit cleanUp([] { SymCleanup(GetCurrentProcess()); });
    MINIDUMP_EXCEPTION_INFORMATION exception{fault.threadId, fault.exception, FALSE};
    return file && MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file.get(), MiniDumpNormal, &exception,
                                     nullptr, nullptr);
}

// Neither half a dump nor an earlier crash's may pass for this one's.
bool WriteDump(const Fault& fault, const std::string& path) {
    if (!WriteDumpFile(fault, U2W(path))) {
        RemoveFile(path);
        return false;
    }
    CopyFileW(U2W(path).c_str(), U2W(path + ".back").c_str(), FALSE);
    return true;
}

void LogCrash(const CrashInfo& crash, CrashProgram program) {
    if (program == CrashProgram::Client)
        TS_LOG_ERROR("--------------------------------------以下为崩溃信息-----------------------------------");
    TS_LOG_ERROR("%s", crash.text.c_str());
    if (program == CrashProgram::Client)
        TS_LOG_ERROR("--------------------------------------以上为崩溃信息-----------------------------------");
}

class CrashHandler {
public:
    explicit CrashHandler(CrashOptions options)
        : m_options(std::move(options)),
          m_thread(StartThread("crash_handler", [this](const std::stop_token& stop) { Run(stop); })) {
        s_installed = this;
        SetUnhandledExceptionFilter(ApplicationCrashHandler);
        m_overflowHook.reset(AddVectoredExceptionHandler(TRUE, OnException));
        std::signal(SIGABRT, OnAbort);
    }

    ~CrashHandler() {
        std::signal(SIGABRT, SIG_DFL);
        SetUnhandledExceptionFilter(nullptr);
    }

private:
    static UniqueHandle NewEvent() { return UniqueHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr)); }

    // Runs on the faulting thread, perhaps on the last pages of its stack: it only hands over and waits.
    static LONG WINAPI ApplicationCrashHandler(EXCEPTION_POINTERS* exception) {
        CrashHandler& self = *s_installed;
        if (GetCurrentThreadId() == self.m_threadId)
            return EXCEPTION_EXECUTE_HANDLER;

        if (++self.m_faults == 1) {
            self.m_fault = {GetCurrentThreadId(), exception};
            SetEvent(self.m_woken.get());
        }
        if (WaitForSingleObject(self.m_written.get(), kWritingLimitMs) == WAIT_OBJECT_0)
            WaitForSingleObject(self.m_finished.get(), INFINITE);
        return EXCEPTION_EXECUTE_HANDLER;
    }

    // After an overflow the search for a handler may itself run out of stack, so this is taken before it begins.
    static LONG WINAPI OnException(EXCEPTION_POINTERS* exception) {
        if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW) {
            ApplicationCrashHandler(exception);
            TerminateProcess(GetCurrentProcess(), EXCEPTION_STACK_OVERFLOW);
        }
        return EXCEPTION_CONTINUE_SEARCH;
    }

    // An uncaught C++ exception and a failed assertion end in abort(), which passes the exception filter by.
    static void OnAbort(int) {
        constexpr DWORD kFatalAppExit = 0x40000015;
        CONTEXT context;
        RtlCaptureContext(&context);
        EXCEPTION_RECORD record{.ExceptionCode = kFatalAppExit,
                                .ExceptionFlags = EXCEPTION_NONCONTINUABLE,
                                .ExceptionAddress = __builtin_return_address(0)};
        EXCEPTION_POINTERS exception{&record, &context};
        ApplicationCrashHandler(&exception);
        TerminateProcess(GetCurrentProcess(), kFatalAppExit);
    }

    void Run(const std::stop_token& stop) {
        m_threadId = GetCurrentThreadId();
        const std::stop_callback wake(stop, [this] { SetEvent(m_woken.get()); });
        WaitForSingleObject(m_woken.get(), INFINITE);
        if (stop.stop_requested())
            return;

        LogProgress(1, 0);
        LogProgress(3, 1);
        RunTask([this] { Record(); });
        LogProgress(4, 1);
        TSLog::instance().Flush();
        SetEvent(m_written.get());
        if (m_options.showBox)
            RunTask(
                [this] { m_options.showBox("程序异常退出! 异常信息保存于log文件中, 请联系客服人员解决!", "提示"); });
        SetEvent(m_finished.get());
    }

    // What needs the least of the damaged process comes first: the dump, the files, and only then the log.
    void Record() {
        const CrashFiles files = FilesOf(m_options.program);
        const bool dumped = WriteDump(m_fault, files.dump);
        CrashInfo crash = Describe(m_fault, m_options);
        if (dumped)
            crash.dumpPath = files.dump;
        WriteCrashInfo(crash, files);
        if (m_faults > 1)
            LogProgress(2, 1);
        LogCrash(crash, m_options.program);
        if (m_options.report)
            m_options.report(crash);
    }

    // The marks tell support how far the handler got: 1 entered, 2 another thread faulted, 3 writing, 4 written.
    void LogProgress(int mark, int crashed) const {
        if (m_options.program == CrashProgram::Client)
            TS_LOG_INFO("崩溃信息%d：%d", mark, crashed);
    }

    static inline CrashHandler* s_installed = nullptr;

    const CrashOptions m_options;
    const UniqueHandle m_woken = NewEvent();
    const UniqueHandle m_written = NewEvent();
    const UniqueHandle m_finished = NewEvent();
    std::atomic<int> m_faults = 0;
    std::atomic<DWORD> m_threadId = 0;
    Fault m_fault;
    std::jthread m_thread;
    Owned<void, RemoveVectoredExceptionHandler> m_overflowHook;
};

} // namespace

void InstallCrashHandler(CrashOptions options) {
    static ProcessWide<CrashHandler> handler([&] { return CrashHandler(std::move(options)); });
}

} // namespace base
