// The viewer's side of its channel to the client. Init, Exit and SendMsg belong to the UI thread; the client's
// messages are handed on from a thread of this class.
#pragma once

#include "base/Guarded.h"
#include "channel/ChannelEnd.h"
#include "channel/Messages.h"

#include <functional>
#include <thread>

namespace viewer {

class MsgMgr {
public:
    // It may call SendMsg.
    using Handler = std::function<void(const channel::to_viewer::Any&)>;

    void Init(Handler handler, const std::string& padCode);
    // Gives the client a moment to take what is still on its way, since the last messages matter most.
    void Exit();

    // Never waits. Dropped while the channel is closed.
    void SendMsg(const channel::to_client::Any& message);

private:
    void Poll(const std::stop_token& stop, const Handler& handler);

    base::Guarded<std::unique_ptr<channel::ChannelEnd>> m_end;
    std::jthread m_thread;
};

} // namespace viewer
