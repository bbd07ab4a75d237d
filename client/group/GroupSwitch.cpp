#include "group/GroupSwitch.h"

#include "base/Time.h"
#include "play/PlayStarter.h"
#include "play/PlayWndMgr.h"

void GroupSwitch::Toggle() {
    if (IsOn())
        return m_host->ExitSync();
    const std::vector<PadInfo> pads = PlayPeers::instance().devices->GetSelectedPads();
    if (!pads.empty())
        PlayStarter::CheckAndPlayGroup(pads.front().padId,
                                       [this, pads](const PadInfo& leader) { Start(leader, pads); });
}

void GroupSwitch::Start(const PadInfo& leader, const std::vector<PadInfo>& pads) {
    if (PlayWndMgr::instance().GetPlayWndCount() > 0)
        return;
    if (!m_host)
        m_host = std::make_unique<SyncPlayWndMgr>();
    m_host->SetMembers(pads);
    m_host->Players().LoadSyncReportConfig();
    m_starting = true;
    PlayWndMgr::instance().PlayPad(leader, {.startTime = CommonUtil::GetTimeStampMs()});
    m_starting = false;
}

PadLink GroupSwitch::LinkOf(int padId) const {
    if (!IsOn())
        return PadLink::None;
    if (padId == m_host->GetSecondPlayPadId())
        return PadLink::SecondWindow;
    const PlayerManger& players = m_host->Players();
    if (players.HasLost(padId))
        return PadLink::Lost;
    const bool synced = padId == m_host->GetMainPlayPadId() || players.IsPlayerConnected(padId);
    return synced ? PadLink::Synced : PadLink::None;
}

void GroupSwitch::CloseAllPlayers() {
    if (m_host)
        m_host->Players().CloseAllPlayers();
}

bool GroupSwitch::SendClipboardToPads(int padId, const std::map<int, std::string>& texts) {
    const auto pad = PadDataManager::instance().FindByPadId(padId);
    if (!pad || !IsOn() || padId != m_host->GetMainPlayPadId())
        return false;
    if (texts.contains(padId))
        m_host->MainSendClipboardEvent(pad->padCode.c_str(), texts.at(padId));
    m_host->Players().SendClipboardToPads(texts);
    return true;
}

std::vector<int> GroupSwitch::GetGroupUserPadIds() const {
    if (!IsOn())
        return {};
    std::vector<int> userPadIds;
    for (const PadInfo& pad : m_host->Members()) {
        if (pad.padId != m_host->GetSecondPlayPadId())
            userPadIds.push_back(pad.userPadId);
    }
    return userPadIds;
}
