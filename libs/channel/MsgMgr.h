// The client's side of the channels to all its viewers. Any thread may send, and no call waits for a viewer.
// Start, Stop and RemoveAllMemoryMap belong to one thread, which is not the handler's.
#pragma once

#include "base/Guarded.h"
#include "base/Singleton.h"
#include "channel/ChannelEnd.h"
#include "channel/Messages.h"
#include "channel/PollPace.h"

#include <chrono>
#include <functional>
#include <map>
#include <thread>

namespace channel {

class MsgMgr : public vokt::singleton<MsgMgr> {
public:
    // Runs on the dispatch thread, one message at a time in the order of arrival, and may call back in here.
    // `padCode` names the mailbox that the message came from, whatever its sender field says.
    using Handler = std::function<void(const std::string& padCode, const to_client::Any& message)>;

    MsgMgr() = default;
    ~MsgMgr() { Stop(); }

    // Does nothing while running.
    void Start(Handler handler);
    // Discards the messages that have not been handled.
    void Stop();

    // Creates the device's mailboxes, before its viewer looks for them. True when they exist afterwards.
    [[nodiscard]] bool MapDevMemory(const std::string& padCode);
    // False for an unknown code. What either side has sent already still arrives, for a short while.
    bool RemoveMemoryMap(const std::string& padCode);
    void RemoveAllMemoryMap();

    bool HasDevMemory(const std::string& padCode) const;
    int GetDevMemoryCount() const;

    // Dropped without a channel. A viewer that has stopped reading counts as gone, and loses its channel.
    void SendMsg(const std::string& padCode, const to_viewer::Any& message);

private:
    using Clock = std::chrono::steady_clock;

    struct Channel {
        std::unique_ptr<ChannelEnd> end;
        bool viewerHeard = false;
        int blockedPolls = 0;
        // Set once the channel is removed.
        std::optional<Clock::time_point> closeAt;
    };

    struct Received {
        std::string padCode;
        to_client::Any message;
    };

    void Poll(const std::stop_token& stop);
    bool PollChannel(Channel& channel, PollPace& pace);
    void Dispatch(const std::stop_token& stop, const Handler& handler);

    base::Guarded<std::map<std::string, Channel>> m_channels;
    base::Guarded<std::deque<Received>> m_received; // locked after m_channels
    std::condition_variable_any m_arrived;
    std::jthread m_pollThread;
    std::jthread m_dispatchThread;
};

} // namespace channel
