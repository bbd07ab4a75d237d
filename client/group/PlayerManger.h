// The devices that follow the main window of a group, and the fan-out of its input to them. No send waits for the
// network, so a stalled device delays no other. UI thread.
#pragma once

#include "base/Lifetime.h"
#include "group/GroupCommand.h"
#include "players/PlayerRegistry.h"

class PlayerManger {
public:
    // Connects those that can play. A device whose player has ended gets a new one.
    void PlayPlayer(const std::vector<PadInfo>& pads);
    void RemovePlayer(int padId) { m_players.RemovePlayer(padId); }
    void CloseAllPlayers();

    bool IsPlayerConnected(int padId) const;
    // Those that may still connect.
    int GetNotConnectedCount() const;

    void Send(const group::Command& command) const;
    void SendClipboardToPads(const std::map<int, std::string>& texts) const;

private:
    PlayerRegistry m_players{UIType::Follower};
    // Ends the wait for new sessions.
    base::Lifetime m_group;
};
