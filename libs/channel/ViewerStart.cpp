#include "channel/ViewerStart.h"

#include "base/Log.h"
#include "channel/ChannelEnd.h"

namespace channel {
namespace {

constexpr DWORD kPollMs = 1;

} // namespace

std::optional<base::Process> StartViewer(MsgMgr& channels, const std::string& program, const PlayParams& params,
                                         const base::ProcessGroup* group) {
    if (!channels.MapDevMemory(params.padCode))
        return std::nullopt;
    channels.SendMsg(params.padCode, to_viewer::PlaySecrets{WritePlayParams(params, ParamPart::Secret)});
    auto process = base::StartProcess(program, {WritePlayParams(params, ParamPart::Public)}, group);
    if (!process) {
        const DWORD error = GetLastError();
        TS_LOG_ERROR("the viewer of %s did not start: error %lu", params.padCode.c_str(), error);
        channels.RemoveMemoryMap(params.padCode);
    }
    return process;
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
