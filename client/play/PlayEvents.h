// What the client does about each message of a play window, whether that lives in a viewer or in the client.
// UI thread.
#pragma once

#include "play/DeviceSwitch.h"
#include "play/PlayRequestAdapter.h"

class PlayWndMgr;

struct PlayEvents {
    // The device is the one whose mailbox or window the message came from, whatever the message says.
    void Handle(const std::string& padCode, const channel::to_client::Any& message) const;

    PlayWndMgr& manager;
    PlayWndRegistry& windows;
    DeviceSwitch& deviceSwitch;
    PlayRequestAdapter& requests;
};
