// What group control needs of the client's other features: the play manager, the play library that shows a group's
// windows inside the client, and the client's own players. client/app gives them to GroupSwitch. UI thread, unless a
// call says otherwise.
#pragma once

#include "channel/Messages.h"
#include "channel/PlayParams.h"
#include "group/FollowerPlayers.h"
#include "service/PadInfo.h"

#include <windows.h>

#include <functional>
#include <memory>

class SyncPlayWndMgr;

// The play manager, to which a group's windows look like viewers, and the checks before a play.
class GroupPlayManager {
public:
    virtual ~GroupPlayManager() = default;

    // The devices selected in the device centre.
    virtual std::vector<PadInfo> GetSelectedPads() const = 0;
    // The checks of a user's wish to play, for a new group, and then `start` with the device that leads.
    virtual void CheckAndPlayGroup(int leaderId, const std::function<void(const PadInfo& leader)>& start) = 0;
    virtual int GetPlayWndCount() const = 0;
    // `startTime`: when the user asked, in milliseconds since 1970.
    virtual void PlayPad(const PadInfo& pad, std::int64_t startTime) = 0;

    // What the group's windows report, as a viewer would.
    virtual void OnRecvWndData(const std::string& padCode, const channel::to_client::Any& message) = 0;
    virtual void OnWndCreated(const std::string& padCode, HWND window) = 0;
    virtual void RemoveWnd(const std::string& padCode) = 0;
    // Null without a window.
    virtual HWND GetWndHandle(const std::string& padCode) const = 0;
    // Restores the window and puts it in front.
    virtual void Raise(HWND window) = 0;
};

// The play library's windows of one group: the main window (`uType` 0), whose input the group mirrors onto the other
// devices, and at most one second window (1). They report to the SyncPlayWndMgr that they were made for.
class GroupWindows {
public:
    virtual ~GroupWindows() = default;

    // Opens a window, or gives the second window another device.
    virtual void Play(const channel::PlayParamMap& params) = 0;
    // Closes the main window, and with it the second.
    virtual void ExitSync() = 0;
    // For the program's end, when no message is dispatched any more.
    virtual void DestroyWindows() = 0;

    // The rest serves any thread, and does nothing for a device without a window.

    virtual int GetAmount() const = 0;
    // -1 without such a window.
    virtual int GetMainPlayPadId() const = 0;
    virtual int GetSecondPlayPadId() const = 0;
    // `out` stays as it is without a main window.
    virtual void GetMainPlayPadCode(std::string& out) const = 0;
    virtual void MainCheckDevConnectAll(int count) = 0;
    // Never waits.
    virtual void Send(const std::string& padCode, const channel::to_viewer::Any& message) = 0;
};

struct GroupPeers {
    std::unique_ptr<GroupPlayManager> play;
    // Made once, with the host of the first group.
    std::function<std::unique_ptr<GroupWindows>(SyncPlayWndMgr& host)> makeWindows;
    std::function<std::unique_ptr<FollowerPlayers>()> makePlayers;
};
