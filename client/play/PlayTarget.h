// Where play windows live: in viewer processes, or inside the client during group control. Both kinds are told and
// heard in the channel's messages, so one set of handlers (PlayEvents) serves them. UI thread, except for Send.
#pragma once

#include "channel/Messages.h"
#include "channel/PlayParams.h"

class PlayTarget {
public:
    virtual ~PlayTarget() = default;

    // The window announces itself later, through PlayWndMgr::OnWndCreated.
    [[nodiscard]] virtual bool Open(const channel::PlayParams& params) = 0;
    // False once the window no longer hears what it is sent.
    virtual bool IsReachable(const std::string& padCode) const = 0;
    // Any thread. Never waits, and is dropped for a device without a window.
    virtual void Send(const std::string& padCode, const channel::to_viewer::Any& message) = 0;
    // The device is no longer played. Ends its window, if that still exists, without waiting for it.
    virtual void Close(const std::string& padCode) = 0;
};
