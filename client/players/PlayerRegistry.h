// In-client players by pad id. They connect and stop on workers, side by side, so no call waits for a device.
// Any thread.
#pragma once

#include "base/ThreadPool.h"
#include "players/YunPlayer.h"

#include <map>

class PlayerRegistry {
public:
    using Players = std::map<int, std::shared_ptr<YunPlayer>>;

    explicit PlayerRegistry(UIType type) : m_type(type) {}
    // The workers end without waiting for the network.
    ~PlayerRegistry();

    // A device that has a player keeps it.
    void AddPlayer(const PadInfo& pad);
    void RemovePlayer(int padId);
    // Only while the device's player is the one of that id; false when it has none or another.
    bool RemovePlayer(int padId, unsigned playerId);
    void CloseAllPlayers();

    // Null without one.
    std::shared_ptr<YunPlayer> GetPlayer(int padId) const;
    Players GetPlayers() const { return m_players.Snapshot(); }
    // Players that were removed are still stopping.
    bool IsClosing() const { return *m_stopping > 0; }

private:
    void Run(int padId, std::shared_ptr<YunPlayer> player, void (YunPlayer::*step)());
    void Stop(int padId, std::shared_ptr<YunPlayer> player);

    const UIType m_type;
    base::Guarded<Players> m_players;
    // Stops queued and not yet done, or dropped.
    std::shared_ptr<std::atomic<int>> m_stopping = std::make_shared<std::atomic<int>>(0);
    SDKThreadPool m_workers{"players"};
};
