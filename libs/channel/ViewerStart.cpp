#include "channel/ViewerStart.h"

#include "base/Encoding.h"
#include "base/Log.h"
#include "channel/ChannelEnd.h"

#include <charconv>

namespace channel {
namespace {

constexpr DWORD kPollMs = 1;
// Well above what the public play parameters take.
constexpr DWORD kPipeBuffer = 64 * 1024;

// The secret part waits in the device's mailbox before the viewer can look.
bool FillMailbox(MsgMgr& channels, const PlayParams& params) {
    if (!channels.MapDevMemory(params.padCode))
        return false;
    channels.SendMsg(params.padCode, to_viewer::PlaySecrets{WritePlayParams(params, ParamPart::Secret)});
    return true;
}

} // namespace

std::optional<base::Process> StartViewer(MsgMgr& channels, const std::string& program, const PlayParams& params,
                                         const base::ProcessGroup* group) {
    if (!FillMailbox(channels, params))
        return std::nullopt;
    auto process = base::StartProcess(program, {WritePlayParams(params, ParamPart::Public)}, group);
    if (!process) {
        const DWORD error = GetLastError();
        TS_LOG_ERROR("the viewer of %s did not start: error %lu", params.padCode.c_str(), error);
        channels.RemoveMemoryMap(params.padCode);
    }
    return process;
}

std::optional<StandbyViewer::FileStamp> StandbyViewer::StampOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    if (!GetFileAttributesExW(U2W(path).c_str(), GetFileExInfoStandard, &facts))
        return std::nullopt;
    const auto join = [](DWORD high, DWORD low) { return (static_cast<uint64_t>(high) << 32) | low; };
    return FileStamp{.written = join(facts.ftLastWriteTime.dwHighDateTime, facts.ftLastWriteTime.dwLowDateTime),
                     .size = join(facts.nFileSizeHigh, facts.nFileSizeLow)};
}

bool StandbyViewer::RunsCurrentProgram() const {
    return StampOf(m_program) == m_stamp;
}

std::optional<StandbyViewer> StandbyViewer::Start(const std::string& program, const base::ProcessGroup* group) {
    // Taken before the start, so that a file replaced meanwhile is never taken for the one that runs.
    const std::optional<FileStamp> stamp = StampOf(program);
    if (!stamp) {
        TS_LOG_ERROR("the viewer in standby did not start: no program file, error %lu", GetLastError());
        return std::nullopt;
    }
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    if (!CreatePipe(&reader, &writer, nullptr, kPipeBuffer)) {
        TS_LOG_ERROR("no pipe for a viewer in standby: error %lu", GetLastError());
        return std::nullopt;
    }
    const base::UniqueHandle ownReader(reader);
    base::UniqueHandle ownWriter(writer);
    // Only the standby holds the other end, so the pipe breaks when the client goes.
    SetHandleInformation(reader, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    const std::string option = kStandbyOption + std::to_string(HandleToULong(reader));
    auto process = base::StartProcess(program, {option}, group, reader);
    if (!process || !process->Handle()) {
        TS_LOG_ERROR("the viewer in standby did not start: error %lu", GetLastError());
        return std::nullopt;
    }
    return StandbyViewer(std::move(*process), std::move(ownWriter), program, *stamp);
}

std::optional<base::Process> StandbyViewer::Hand(MsgMgr& channels, const PlayParams& params) {
    const base::UniqueHandle writer = std::move(m_writer);
    const std::string argument = WritePlayParams(params, ParamPart::Public);
    // What fits into the pipe is written at once, whatever the standby does.
    if (!writer || !m_process.IsRunning() || argument.size() > kPipeBuffer || !FillMailbox(channels, params))
        return std::nullopt;
    DWORD written = 0;
    if (!WriteFile(writer.get(), argument.data(), static_cast<DWORD>(argument.size()), &written, nullptr) ||
        written != argument.size()) {
        TS_LOG_WARNING("the viewer in standby did not take the play parameters: error %lu", GetLastError());
        channels.RemoveMemoryMap(params.padCode);
        m_process.Kill();
        return std::nullopt;
    }
    // Closing the pipe ends the argument.
    return std::move(m_process);
}

HANDLE StandbyPipe(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        const std::string_view option(kStandbyOption);
        unsigned long value = 0;
        if (!argument.starts_with(option))
            continue;
        const auto [end, error] =
            std::from_chars(argument.data() + option.size(), argument.data() + argument.size(), value);
        if (error == std::errc() && end == argument.data() + argument.size() && value)
            return ULongToHandle(value);
    }
    return nullptr;
}

std::optional<std::string> AwaitArgument(HANDLE pipe) {
    std::string argument;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr))
        argument.append(buffer, read);
    // The client closes its end once it has written everything, and also when it goes without a word.
    if (GetLastError() != ERROR_BROKEN_PIPE || argument.empty())
        return std::nullopt;
    return argument;
}

bool TakePlaySecrets(const std::string& padCode, PlayParamMap& map, std::chrono::milliseconds limit,
                     const std::function<bool()>& goOn) {
    const auto end = ChannelEnd::Open(padCode, ChannelEnd::Side::Viewer);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    PollPace pace(kPollMs);
    pace.NoteTraffic();
    for (; end && std::chrono::steady_clock::now() < deadline && goOn(); pace.Sleep()) {
        const auto record = end->Read();
        if (!record)
            continue;
        const auto message = DecodeForViewer(*record);
        const auto* secrets = message ? std::get_if<to_viewer::PlaySecrets>(&*message) : nullptr;
        if (!secrets) {
            TS_LOG_WARNING("dropped id %d, which came before the sessions", record->id);
            continue;
        }
        PlayParamMap taken;
        if (AddPlayParams(secrets->body, taken)) {
            map.merge(taken);
            return true;
        }
        TS_LOG_ERROR("the sessions of the play parameters are no JSON object");
        return false;
    }
    return false;
}

} // namespace channel
