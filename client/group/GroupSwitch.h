// Turns group control on and off. It is on for as long as the group has a window. UI thread.
#pragma once

#include "devices/model/PadLooks.h"
#include "group/SyncPlayWndMgr.h"
#include "play/PlayPeers.h"

class GroupSwitch final : public GroupControl {
public:
    // The first selected device leads.
    void Toggle();
    bool IsOn() const { return m_starting || (m_host && m_host->GetAmount() > 0); }
    PadLink LinkOf(int padId) const;
    // For the program's end.
    void Stop() { m_host.reset(); }

    PlayTarget* SyncTarget() override { return IsOn() ? m_host.get() : nullptr; }
    int GetSecondPlayPadId() const override { return m_host ? m_host->GetSecondPlayPadId() : -1; }
    int GetMainPlayPadId() const override { return IsOn() ? m_host->GetMainPlayPadId() : -1; }
    std::vector<int> GetGroupUserPadIds() const override;
    bool IsBusy() const override { return m_host && m_host->Players().IsClosing(); }
    void CloseAllPlayers() override;
    bool SendClipboardToPads(int padId, const std::map<int, std::string>& texts) override;

private:
    void Start(const PadInfo& leader, const std::vector<PadInfo>& pads);

    // Made for the first group.
    std::unique_ptr<SyncPlayWndMgr> m_host;
    bool m_starting = false;
};
