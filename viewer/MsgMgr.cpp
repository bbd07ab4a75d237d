#include "viewer/MsgMgr.h"

#include "base/Log.h"
#include "base/Threads.h"
#include "channel/PlayParams.h"
#include "channel/PollPace.h"

namespace viewer {
namespace {

constexpr DWORD kPollMs = 1;
constexpr std::chrono::milliseconds kDrainLimit{1000};

// A switch that the window takes is the client's last word on these mailboxes: what comes after it is for the
// device's next viewer, which the client may start before this one has moved. One that the window refuses leaves it
// on this device and its channel.
bool MovesAway(const channel::to_viewer::Any& message) {
    const auto* to = std::get_if<channel::to_viewer::SwitchDev>(&message);
    channel::PlayParamMap params;
    return to && to->body.find('\0') == std::string::npos && channel::AddPlayParams(to->body, params);
}

} // namespace

void MsgMgr::Init(Handler handler, const std::string& padCode) {
    Exit();
    auto end = channel::ChannelEnd::Open(padCode, channel::ChannelEnd::Side::Viewer);
    if (!end)
        return;
    m_end.Exchange(std::move(end));
    m_thread = base::StartThread("viewer_channel",
                                 [this, handler = std::move(handler)](std::stop_token stop) { Poll(stop, handler); });
}

void MsgMgr::Exit() {
    m_thread = {};
    const auto end = m_end.Exchange(nullptr);
    const auto deadline = std::chrono::steady_clock::now() + kDrainLimit;
    while (end && !end->IsDrained() && std::chrono::steady_clock::now() < deadline) {
        end->WriteNext();
        Sleep(kPollMs);
    }
}

void MsgMgr::SendMsg(const channel::to_client::Any& message) {
    if (const auto end = m_end.Lock(); *end)
        (*end)->Send(channel::Encode(message));
}

void MsgMgr::Poll(const std::stop_token& stop, const Handler& handler) {
    // Once the window moves away, only what is left to send goes out.
    bool leaving = false;
    for (channel::PollPace pace(kPollMs); !stop.stop_requested(); pace.Sleep()) {
        auto end = m_end.Lock();
        (*end)->WriteNext();
        const auto record = leaving ? std::nullopt : (*end)->Read();
        if (record || !(*end)->IsDrained())
            pace.NoteTraffic();
        end.Lock().unlock();

        if (!record)
            continue;
        if (const auto message = channel::DecodeForViewer(*record)) {
            leaving = MovesAway(*message);
            handler(*message);
        } else {
            TS_LOG_ERROR("dropped id %d with %zu bytes", record->id, record->payload.size());
        }
    }
}

} // namespace viewer
