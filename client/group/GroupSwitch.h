// Turns group control on and off. It is on for as long as the group has a window. UI thread.
#pragma once

#include "group/GroupPeers.h"
#include "group/SyncPlayWndMgr.h"

// How a device takes part in group control. A lost one follows no more: its stream has ended.
enum class GroupLink { None, Synced, SecondWindow, Lost };

class GroupSwitch final {
public:
    explicit GroupSwitch(GroupPeers peers) : m_peers(std::move(peers)) {}

    // The first selected device leads.
    void Toggle();
    bool IsOn() const { return m_starting || (m_host && m_host->Windows().GetAmount() > 0); }
    GroupLink LinkOf(int padId) const;
    // For the program's end.
    void Stop() { m_host.reset(); }

    // -1 without a second window.
    int GetSecondPlayPadId() const { return m_host ? m_host->Windows().GetSecondPlayPadId() : -1; }
    // -1 outside group control.
    int GetMainPlayPadId() const { return IsOn() ? m_host->Windows().GetMainPlayPadId() : -1; }
    // Every device of the group but the second window's.
    std::vector<int> GetGroupUserPadIds() const;
    // While the players are being closed.
    bool IsBusy() const { return m_host && m_host->Players().IsClosing(); }
    void CloseAllPlayers();
    void RemovePlayer(int padId);
    // False, with nothing sent, unless that device's window leads the group.
    bool SendClipboardToPads(int padId, const std::map<int, std::string>& texts);

private:
    void Start(const PadInfo& leader, const std::vector<PadInfo>& pads);

    const GroupPeers m_peers;
    // Made for the first group.
    std::unique_ptr<SyncPlayWndMgr> m_host;
    bool m_starting = false;
};
