#include "service/PadRefreshThread.h"

#include "base/Threads.h"
#include "service/CfgDtMgr.h"
#include "service/DataManager.h"
#include "service/ServiceHost.h"
#include "service/api/Config.h"
#include "service/api/Pads.h"

namespace {

constexpr char kIntervalCode[] = "pad_info_refresh_time_interval";
// Spreads the redraws of many devices that come back together.
constexpr std::chrono::milliseconds kPauseBetweenPads{100};

bool IsUsable(PadState state) {
    return state == PadState::Normal || state == PadState::Expiring;
}

} // namespace

void PadRefreshThread::DoRun(std::stop_token stop) {
    ReadRefreshInterval(stop);
    do {
        CheckPadStatus(stop);
    } while (base::SleepFor(stop, m_interval));
}

void PadRefreshThread::ReadRefreshInterval(const std::stop_token& stop) {
    api::RequestConfigs({kIntervalCode}).Run(stop);
    if (const int seconds = CfgDtMgr::instance().GetConfigInt(kIntervalCode, 0); seconds > 0)
        m_interval = std::chrono::seconds(seconds);
}

void PadRefreshThread::CheckPadStatus(const std::stop_token& stop) const {
    std::map<int, int> groupOfWatched;
    for (const PadInfo& pad : PadDataManager::instance().GetBlockedPads())
        groupOfWatched[pad.userPadId] = pad.groupId;
    if (groupOfWatched.empty())
        return;

    std::vector<int> ids;
    for (const auto& [userPadId, groupId] : groupOfWatched)
        ids.push_back(userPadId);
    const Reply<PadStatusList> reply = api::RequestPadStatusList(ids).Run(stop);
    std::map<int, std::vector<int>> returnedByGroup;
    for (const PadStatusItem& item : reply->items) {
        const auto watched = groupOfWatched.find(item.userPadId);
        if (watched != groupOfWatched.end() &&
            (IsUsable(item.showStatus) || item.showStatus == PadState::LosslessRenewal))
            returnedByGroup[watched->second].push_back(item.userPadId);
    }

    for (const auto& [groupId, userPadIds] : returnedByGroup) {
        RefreshGroupPads(groupId, userPadIds, stop);
        if (!base::SleepFor(stop, m_interval))
            return;
    }
}

void PadRefreshThread::RefreshGroupPads(int groupId, const std::vector<int>& userPadIds, const std::stop_token& stop) {
    const Reply<PadPage> page = api::RequestPadsByIds(userPadIds).Run(stop);
    for (PadInfo pad : page->padList) {
        pad.remainingTime = page->remainingTime.value_or(pad.remainingTime);
        pad.recoveryStatus = page->recoveryStatus.value_or(pad.recoveryStatus);
        pad.showStatus = ComputePadState(pad, CDataManager::instance().IsPadInExpireList(pad.padCode));
        if (!IsUsable(pad.showStatus))
            continue;

        pad.groupId = groupId;
        api::RefreshSpeedBindStatus(pad, stop);
        const ServiceHost host = GetServiceHost();
        if (PadDataManager::instance().UpdatePadInfoByUserPadId(pad) && host.onPadRefreshed)
            host.onPadRefreshed(pad.userPadId);
        if (!base::SleepFor(stop, kPauseBetweenPads))
            return;
    }
}
