// The client's own players of the devices that follow a group's main window, by pad id. They connect and stop on
// workers, so no call waits for a device. Any thread.
#pragma once

#include "player/StreamPlayer.h"
#include "player/TouchTransform.h"
#include "service/PadInfo.h"

#include <map>
#include <memory>

class FollowerPlayer {
public:
    virtual ~FollowerPlayer() = default;

    // The senders, and whether the stream is connected.
    virtual player::StreamPlayer& Stream() = 0;
    // Neither connected nor ended yet.
    virtual bool IsConnecting() const = 0;
    // The size in which the device expects touches.
    virtual player::Size GetVideoSize() const = 0;
};

class FollowerPlayers {
public:
    using Players = std::map<int, std::shared_ptr<FollowerPlayer>>;

    virtual ~FollowerPlayers() = default;

    // False for a device that is faulty, expired or under maintenance.
    virtual bool CanPlay(const PadInfo& pad) const = 0;
    // A device that has a player keeps it.
    virtual void AddPlayer(const PadInfo& pad) = 0;
    virtual void RemovePlayer(int padId) = 0;
    virtual void CloseAllPlayers() = 0;

    // Null without one.
    virtual std::shared_ptr<FollowerPlayer> GetPlayer(int padId) const = 0;
    virtual Players GetPlayers() const = 0;
    // Players that were removed are still stopping.
    virtual bool IsClosing() const = 0;
};
