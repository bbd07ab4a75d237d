// The devices that follow the main window of a group, and the fan-out of its input to them: at once, or recorded and
// replayed with delays while the user has chosen delayed group control. No send waits for the network, so a stalled
// device delays no other. UI thread, except for Send.
#pragma once

#include "base/Lifetime.h"
#include "group/FollowerPlayers.h"
#include "group/SyncRecord.h"

#include <set>

class PlayerManger final : private ReplayTarget {
public:
    explicit PlayerManger(std::unique_ptr<FollowerPlayers> players) : m_players(std::move(players)) {}
    ~PlayerManger() override { m_replay.Stop(); }

    // Connects those that can play. A device whose player has ended gets a new one.
    void PlayPlayer(const std::vector<PadInfo>& pads);
    // The device leaves the group, for a window of its own.
    void RemovePlayer(int padId);
    void CloseAllPlayers();

    // Takes the user's choice of delayed control, for the group that starts now.
    void LoadSyncReportConfig(const SyncSettings& settings = ReadSyncSettings());
    // The main window has connected again after its stream ended: the group goes on as it began.
    void RestartSyncControl();
    // The main window's device is connected: delayed commands may begin to come due.
    void StartReplay();
    // Stops recording and replay, and closes the players. Remembers whether commands were left unsent, until the next
    // group begins.
    void EndSyncControl();
    bool IsRecording() const { return m_record.IsRecording(); }
    // Once, after the end of a group whose user wanted to be warned of unsent commands.
    bool TakeExitWarning() { return std::exchange(m_exitWarning, false); }

    bool IsPlayerConnected(int padId) const;
    // Its stream has ended, or it never connected.
    bool HasLost(int padId) const;
    // Those that may still connect.
    int GetNotConnectedCount() const;
    // While players that were closed are still stopping.
    bool IsClosing() const { return m_players->IsClosing(); }

    // Recorded while delayed control is on, apart from camera and microphone frames.
    void Send(const group::Command& command);
    void SendClipboardToPads(const std::map<int, std::string>& texts) const;

private:
    void Replay(int padId, const group::Command& command) override;
    void RebootPads(const std::vector<int>& padIds) override;
    void ResetPads(const std::vector<int>& padIds) override;

    const std::unique_ptr<FollowerPlayers> m_players;
    DelaySend m_replay{*this};
    SyncRecord m_record{m_replay};
    SyncSettings m_settings;
    bool m_exitWarning = false;
    // Platform devices whose players wait for their sessions to be renewed.
    std::set<int> m_awaitingSession;
    // Ends the wait for new sessions.
    base::Lifetime m_group;
    base::Lifetime m_lifetime;
};
