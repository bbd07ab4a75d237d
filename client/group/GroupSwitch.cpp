#include "group/GroupSwitch.h"

#include "base/Time.h"
#include "service/PadDataManager.h"

void GroupSwitch::Toggle() {
    if (IsOn())
        return m_host->Windows().ExitSync();
    const std::vector<PadInfo> pads = m_peers.play->GetSelectedPads();
    if (!pads.empty())
        m_peers.play->CheckAndPlayGroup(pads.front().padId,
                                        [this, pads](const PadInfo& leader) { Start(leader, pads); });
}

void GroupSwitch::Start(const PadInfo& leader, const std::vector<PadInfo>& pads) {
    if (m_peers.play->GetPlayWndCount() > 0)
        return;
    if (!m_host)
        m_host = std::make_unique<SyncPlayWndMgr>(*m_peers.play, m_peers.makeWindows, m_peers.makePlayers());
    m_host->SetMembers(pads);
    m_host->Players().LoadSyncReportConfig();
    m_starting = true;
    m_peers.play->PlayPad(leader, CommonUtil::GetTimeStampMs());
    m_starting = false;
}

GroupLink GroupSwitch::LinkOf(int padId) const {
    if (!IsOn())
        return GroupLink::None;
    if (padId == m_host->Windows().GetSecondPlayPadId())
        return GroupLink::SecondWindow;
    const PlayerManger& players = m_host->Players();
    if (players.HasLost(padId))
        return GroupLink::Lost;
    const bool synced = padId == m_host->Windows().GetMainPlayPadId() || players.IsPlayerConnected(padId);
    return synced ? GroupLink::Synced : GroupLink::None;
}

void GroupSwitch::RemovePlayer(int padId) {
    if (m_host)
        m_host->Players().RemovePlayer(padId);
}

void GroupSwitch::CloseAllPlayers() {
    if (m_host)
        m_host->Players().CloseAllPlayers();
}

bool GroupSwitch::SendClipboardToPads(int padId, const std::map<int, std::string>& texts) {
    const auto pad = PadDataManager::instance().FindByPadId(padId);
    if (!pad || !IsOn() || padId != m_host->Windows().GetMainPlayPadId())
        return false;
    if (texts.contains(padId))
        m_host->Windows().Send(pad->padCode, channel::to_viewer::ClipboardText{texts.at(padId)});
    m_host->Players().SendClipboardToPads(texts);
    return true;
}

std::vector<int> GroupSwitch::GetGroupUserPadIds() const {
    if (!IsOn())
        return {};
    std::vector<int> userPadIds;
    for (const PadInfo& pad : m_host->Members()) {
        if (pad.padId != m_host->Windows().GetSecondPlayPadId())
            userPadIds.push_back(pad.userPadId);
    }
    return userPadIds;
}
