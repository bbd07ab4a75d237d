#include "service/api/Pads.h"

#include "service/DataManager.h"
#include "service/Endpoints.h"
#include "service/PadPrepareThread.h"
#include "service/api/Play.h"

#include <algorithm>

namespace api {
namespace {

// The service leaves out the kinds of device that a client does not say it can show.
template <class T>
Request<T> ForKnownGrades(const Endpoint& endpoint) {
    return Request<T>(endpoint)
        .Param("supportKvip", "true")
        .Param("supportMac", "true")
        .Param("supportPadGrades", PadPrepareThread::instance().GetAndroidRemotePadGrades());
}

void StoreControlLists(const ControlLists& lists) {
    PadDataManager& store = PadDataManager::instance();
    for (const auto& item : lists.controlList)
        store.SetControlList(item.controlCode, item.controlInfoList);
    for (const auto& item : lists.captureControlList)
        store.SetControlInfoList(item.controlCode, item.controlInfoList);
}

// Before the page is delivered, so that a device can be played as soon as it shows.
void FetchMissingP2pEndpoints(const std::vector<PadInfo>& pads) {
    constexpr std::chrono::seconds kLongestDelay{10};
    std::vector<int> padIds;
    for (const PadInfo& pad : pads) {
        if (pad.isSupportP2p != 0 && PadDataManager::instance().GetRemoteList(pad.padId).empty())
            padIds.push_back(pad.padId);
    }
    if (!padIds.empty())
        RequestP2pInfo(padIds).Timeout(kLongestDelay).Run();
}

void StorePage(const PadPage& page) {
    PadDataManager::instance().MergePads(page.padList);
    if (page.groupList)
        PadDataManager::instance().SetGroupList(*page.groupList);
    StoreControlLists(page);
    CDataManager::instance().Data()->maintainNoticeText = page.remindMessage;
    FetchMissingP2pEndpoints(page.padList);
}

} // namespace

Request<PadPage> RequestPadListWithPage(int page) {
    return ForKnownGrades<PadPage>(endpoint::kAllPadList)
        .Param("pageNo", page)
        .Param("pageSize", kPadPageSize)
        .Param("groupId", kNoGroup)
        .Param("supportNewBuyProperty", "true")
        .Store(StorePage);
}

Request<PadPage> RequestPadsByIds(const std::vector<int>& userPadIds) {
    return ForKnownGrades<PadPage>(endpoint::kAllPadList).ListParam("userPadIds", userPadIds).Store(StoreControlLists);
}

Request<PadDetail> RequestFindPadInfo(int userPadId) {
    return Request<PadDetail>(endpoint::kFindPadInfo)
        .Param("userPadId", userPadId)
        .OnPool(ServicePool::Second)
        .Store([](const PadDetail& detail) {
            PadDataManager::instance().UpdatePadInfoByUserPadId(detail.padInfo);
            StoreControlLists(detail);
        });
}

Request<PadCountInfo> RequestPadCount() {
    return ForKnownGrades<PadCountInfo>(endpoint::kPadCount).Store([](const PadCountInfo& count) {
        CDataManager::instance().Data()->padCount = count;
    });
}

Request<PadStatistics> RequestPadStatistic() {
    return ForKnownGrades<PadStatistics>(endpoint::kPadStatistic).Store([](const PadStatistics& statistics) {
        CDataManager::instance().Data()->statistics = statistics;
    });
}

Request<std::vector<ExpiringPad>> RequestExpirePadList() {
    return Request<std::vector<ExpiringPad>>(endpoint::kExpirePadList).Store([](const std::vector<ExpiringPad>& pads) {
        std::set<std::string> codes;
        for (const ExpiringPad& pad : pads)
            codes.insert(pad.padCode);
        CDataManager::instance().Data()->expiringPads = std::move(codes);
    });
}

Request<std::vector<PadGradeCount>> RequestPadGradeCount() {
    return ForKnownGrades<std::vector<PadGradeCount>>(endpoint::kPadGradeCount)
        .Store([](const std::vector<PadGradeCount>& grades) {
            CDataManager::instance().Data()->hasGradePads =
                std::ranges::any_of(grades, [](const PadGradeCount& grade) { return grade.count > 0; });
        });
}

Request<PadStatusList> RequestPadStatusList(const std::vector<int>& userPadIds) {
    return Request<PadStatusList>(endpoint::kPadStatusList).ListParam("userPadIds", userPadIds);
}

Request<SpeedStatusList> RequestSpeedStatus(const std::vector<int>& padIds) {
    return Request<SpeedStatusList>(endpoint::kSpeedStatus).ListParam("padIdList", padIds);
}

bool RefreshSpeedBindStatus(PadInfo& pad, const std::stop_token& stop) {
    if (pad.padId <= 0)
        return true;
    const Reply<SpeedStatusList> reply = RequestSpeedStatus({pad.padId}).Run(stop);
    if (!reply.Ok() || reply->padList.empty())
        return false;
    for (const SpeedStatus& status : reply->padList) {
        if (status.padId != pad.padId || !status.bindStatus)
            continue;
        pad.bindStatus = *status.bindStatus;
        pad.bindStatusText = status.bindStatusText.value_or(pad.bindStatusText);
    }
    return true;
}

} // namespace api
