// How a viewer gets its play parameters, for the client and for whatever stands in for it. What is secret of them
// waits in the device's mailbox before the process starts; the rest is its one argument. Each call waits for nothing
// but what it says.
#pragma once

#include "base/Process.h"
#include "channel/MsgMgr.h"
#include "channel/PlayParams.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace channel {

// Creates the device's mailboxes, puts the secret part into them and starts `program`. On failure it leaves no
// mailbox behind and logs why.
[[nodiscard]] std::optional<base::Process> StartViewer(MsgMgr& channels, const std::string& program,
                                                       const PlayParams& params, const base::ProcessGroup* group);

// The option that starts a viewer in standby: it is followed by the handle, in decimal, of the pipe through which the
// client hands it its argument later.
inline constexpr char kStandbyOption[] = "--standby=";

// A viewer started ahead of need, for no device yet. It waits, without a window, for its one argument, which only the
// client that started it can give: through a pipe that nobody else holds. It ends by itself once the client has gone.
class StandbyViewer {
public:
    // Nothing on failure, with the reason logged.
    [[nodiscard]] static std::optional<StandbyViewer> Start(const std::string& program,
                                                            const base::ProcessGroup* group);

    DWORD Id() const { return m_process.Id(); }
    bool IsWaiting() const { return m_writer && m_process.IsRunning(); }
    // False once the program file differs in its last write time or its size from the one that the standby was
    // started from, as after an update has replaced it: the standby still runs the old program.
    bool RunsCurrentProgram() const;

    // What StartViewer does, with this process in place of a new one. Nothing when it has gone meanwhile; then it
    // leaves no mailbox behind, and this object is spent.
    [[nodiscard]] std::optional<base::Process> Hand(MsgMgr& channels, const PlayParams& params);

private:
    struct FileStamp {
        // 100-nanosecond intervals since 1601, and bytes.
        uint64_t written = 0;
        uint64_t size = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static std::optional<FileStamp> StampOf(const std::string& path);

    StandbyViewer(base::Process process, base::UniqueHandle writer, std::string program, FileStamp stamp)
        : m_process(std::move(process)), m_writer(std::move(writer)), m_program(std::move(program)), m_stamp(stamp) {}

    base::Process m_process;
    base::UniqueHandle m_writer;
    std::string m_program;
    FileStamp m_stamp;
};

// The standby's side: the pipe named by an argument that starts with kStandbyOption, or null when there is none.
HANDLE StandbyPipe(const std::vector<std::string>& arguments);
// Blocks until the client has handed over the argument, and gives it; nothing when the client has gone instead.
std::optional<std::string> AwaitArgument(HANDLE pipe);

// The viewer's side, before its window: waits for the secret part and adds its members to `map`. Gives up after
// `limit`, or as soon as `goOn` says no, and then leaves the map as it was. Records that come before it belong to an
// earlier viewer of the device, and are dropped.
[[nodiscard]] bool TakePlaySecrets(const std::string& padCode, PlayParamMap& map, std::chrono::milliseconds limit,
                                   const std::function<bool()>& goOn);

} // namespace channel
