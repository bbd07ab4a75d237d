/*
 * Moves messages between the viewers' mailboxes and one handler, using two threads. The poll
 * thread visits each channel in turn, queues what it reads and writes what is waiting; the
 * dispatch thread hands the queued messages to the handler. Senders only append to a channel's
 * waiting records. Removal merely marks a channel, and the poll thread erases it later.
 */
#include "channel/MsgMgr.h"

#include "base/Log.h"
#include "base/Threads.h"

#include <algorithm>

namespace channel {
namespace {

constexpr DWORD kPollMs = 2;
// The 102nd blocked poll in a row ends the channel; a poll that is not blocked starts the count
// again.
constexpr int kMaxBlockedPolls = 101;
constexpr std::chrono::milliseconds kLinger{1000};
// Beyond this the records stay with the viewers until the handler has caught up.
constexpr std::size_t kMaxReceived = 1024;

} // namespace

void MsgMgr::Start(Handler handler) {
    if (m_pollThread.joinable())
        return;
    m_pollThread = base::StartThread("channel_poll", [this](std::stop_token stop) { Poll(stop); });
    m_dispatchThread = base::StartThread(
        "channel_dispatch", [this, handler = std::move(handler)](std::stop_token stop) { Dispatch(stop, handler); });
}

void MsgMgr::Stop() {
    // Assigning an empty thread requests a stop and joins. With both threads gone, nothing refills
    // the queue that is emptied below.
    m_pollThread = {};
    m_dispatchThread = {};
    m_received.Exchange({});
}

bool MsgMgr::MapDevMemory(const std::string& padCode) {
    const auto channels = m_channels.Lock();
    if (const auto found = channels->find(padCode); found != channels->end() && !found->second.closeAt)
        return true;
    TS_LOG_INFO("-----------add map:%s", padCode.c_str());
    // A channel still lingering is destroyed before its successor opens, along with the records it
    // had waiting.
    channels->erase(padCode);
    auto end = ChannelEnd::Open(padCode, ChannelEnd::Side::Client);
    return end && channels->emplace(padCode, Channel{std::move(end)}).second;
}

bool MsgMgr::RemoveMemoryMap(const std::string& padCode) {
    TS_LOG_INFO("-----------remove map:%s", padCode.c_str());
    const auto channels = m_channels.Lock();
    const auto found = channels->find(padCode);
    if (found == channels->end() || found->second.closeAt)
        return false;
    // From now on SendMsg and HasDevMemory treat the channel as gone, while Poll still reads and
    // writes it until this time.
    found->second.closeAt = Clock::now() + kLinger;
    TS_LOG_INFO("-----------remove map:%s succ---", padCode.c_str());
    return true;
}

void MsgMgr::RemoveAllMemoryMap() {
    Stop();
    m_channels.Exchange({});
}

bool MsgMgr::HasDevMemory(const std::string& padCode) const {
    const auto channels = m_channels.Lock();
    const auto found = channels->find(padCode);
    return found != channels->end() && !found->second.closeAt;
}

int MsgMgr::GetDevMemoryCount() const {
    const auto channels = m_channels.Lock();
    return static_cast<int>(std::ranges::count_if(*channels, [](const auto& entry) { return !entry.second.closeAt; }));
}

void MsgMgr::SendMsg(const std::string& padCode, const to_viewer::Any& message) {
    // Encoded before locking, so that copying a large frame does not hold up the poll.
    MsgPackage record = Encode(message);
    const auto channels = m_channels.Lock();
    if (const auto found = channels->find(padCode); found != channels->end() && !found->second.closeAt)
        found->second.end->Send(std::move(record));
}

void MsgMgr::Poll(const std::stop_token& stop) {
    for (PollPace pace(kPollMs); !stop.stop_requested(); pace.Sleep()) {
        // Locked anew for each pass and released before the pace sleeps, which lets senders in.
        const auto channels = m_channels.Lock();
        for (auto entry = channels->begin(); entry != channels->end();)
            entry = PollChannel(entry->second, pace) ? std::next(entry) : channels->erase(entry);
    }
}

// False when the channel has reached its end.
bool MsgMgr::PollChannel(Channel& channel, PollPace& pace) {
    const std::string& padCode = channel.end->PadCode();
    // Only this thread adds to the queue, so the room seen here is still there at the push.
    const bool hasRoom = m_received.Lock()->size() < kMaxReceived;
    if (const auto record = hasRoom ? channel.end->Read() : std::nullopt) {
        channel.viewerHeard = true;
        pace.NoteTraffic();
        if (auto message = DecodeForClient(*record)) {
            m_received.Lock()->push_back({padCode, std::move(*message)});
            m_arrived.notify_one();
        } else {
            TS_LOG_ERROR("data error: id %d with %zu bytes from %s", record->id, record->payload.size(),
                         padCode.c_str());
        }
    }

    if (!channel.end->IsDrained())
        pace.NoteTraffic();
    // A viewer that is still starting reads nothing yet, and is not to be taken for dead.
    channel.blockedPolls = channel.end->WriteNext() || !channel.viewerHeard ? 0 : channel.blockedPolls + 1;
    if (channel.blockedPolls > kMaxBlockedPolls) {
        TS_LOG_WARNING("WriteData failed  %s:", padCode.c_str());
        return false;
    }
    return !channel.closeAt || Clock::now() < *channel.closeAt;
}

void MsgMgr::Dispatch(const std::stop_token& stop, const Handler& handler) {
    for (;;) {
        auto received = m_received.Lock();
        // The wait can return true although a stop was requested, if messages are queued; the
        // second test then leaves them unhandled.
        if (!m_arrived.wait(received.Lock(), stop, [&] { return !received->empty(); }) || stop.stop_requested())
            return;
        const Received next = std::move(received->front());
        received->pop_front();
        // Poll locks m_received while it holds m_channels. A handler that sends needs m_channels,
        // so keeping this lock could deadlock the two threads.
        received.Lock().unlock();
        base::RunTask([&] { handler(next.padCode, next.message); });
    }
}

} // namespace channel
