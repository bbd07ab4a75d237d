#include "base/CallStack.h"

#include "base/Encoding.h"
#include "base/Handles.h"
#include "base/Text.h"

#include <dbghelp.h>

namespace base {
namespace {

constexpr std::size_t kMaxFrames = 100;

StackFrame Describe(HANDLE process, DWORD64 address) {
    StackFrame frame;

    SYMBOL_INFO_PACKAGE symbol{};
    symbol.si.SizeOfStruct = sizeof(symbol.si);
    symbol.si.MaxNameLen = MAX_SYM_NAME;
    if (DWORD64 offset = 0; SymFromAddr(process, address, &offset, &symbol.si))
        frame.function = symbol.si.Name;

    IMAGEHLP_LINEW64 line{.SizeOfStruct = sizeof(line)};
    if (DWORD offset = 0; SymGetLineFromAddrW64(process, address, &offset, &line)) {
        frame.file = W2U(line.FileName);
        frame.line = std::to_string(line.LineNumber);
    }

    IMAGEHLP_MODULEW64 module{.SizeOfStruct = sizeof(module)};
    if (SymGetModuleInfoW64(process, address, &module))
        frame.module = W2U(module.ModuleName) + Format("+0x%llX", address - module.BaseOfImage);
    return frame;
}

} // namespace

std::vector<StackFrame> GetCallStack(DWORD threadId, CONTEXT context) {
    HANDLE process = GetCurrentProcess();
    const UniqueHandle thread(OpenThread(THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION, FALSE, threadId));
    SymSetOptions(SYMOPT_DEFERRED_LOADS | SYMOPT_LOAD_LINES | SYMOPT_UNDNAME | SYMOPT_FAIL_CRITICAL_ERRORS);
    SymInitializeW(process, nullptr, TRUE);

    STACKFRAME64 position{};
    position.AddrPC = {context.Rip, 0, AddrModeFlat};
    position.AddrFrame = {context.Rbp, 0, AddrModeFlat};
    position.AddrStack = {context.Rsp, 0, AddrModeFlat};

    std::vector<StackFrame> frames;
    while (frames.size() < kMaxFrames &&
           StackWalk64(IMAGE_FILE_MACHINE_AMD64, process, thread.get(), &position, &context, nullptr,
                       SymFunctionTableAccess64, SymGetModuleBase64, nullptr) &&
           position.AddrPC.Offset != 0) {
        // A return address lies behind its call, which may be the function's last instruction.
        frames.push_back(Describe(process, position.AddrPC.Offset - (frames.empty() ? 0 : 1)));
    }
    SymCleanup(process);
    return frames;
}

} // namespace base
