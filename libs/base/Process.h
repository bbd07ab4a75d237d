// Starts other programs and hands links to the user's browser. Any thread.
#pragma once

#include "base/Handles.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace base {

// A started program. It keeps running when this object goes, unless it was put into a ProcessGroup.
class Process {
public:
    Process(UniqueHandle handle, DWORD id) : m_handle(std::move(handle)), m_id(id) {}

    HANDLE Handle() const { return m_handle.get(); }
    DWORD Id() const { return m_id; }

    // The exit code; nothing when the program still runs after that time.
    std::optional<DWORD> Wait(std::chrono::milliseconds limit) const;
    bool IsRunning() const { return !Wait({}); }
    void Kill() const;

private:
    UniqueHandle m_handle;
    DWORD m_id;
};

// Programs that end when this object does, or this process, however it ends.
class ProcessGroup {
public:
    ProcessGroup();

    HANDLE Handle() const { return m_job.get(); }

private:
    UniqueHandle m_job;
};

// Nothing on failure, with the reason in GetLastError. `inherited`, when given, must be inheritable, and is the only
// handle that the program inherits.
std::optional<Process> StartProcess(const std::string& program, const std::vector<std::string>& arguments = {},
                                    const ProcessGroup* group = nullptr, HANDLE inherited = nullptr);

// This process's arguments, without the program's name.
std::vector<std::string> CommandLineArguments();

// Empty when the variable is not set.
std::string EnvironmentVariable(const std::string& name);

// Refuses everything but http and https addresses.
bool OpenLink(std::string_view url);

} // namespace base
