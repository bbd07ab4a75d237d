// The requests that read the account's devices: the list, its counters, and single records.
#pragma once

#include "service/AccountData.h"
#include "service/PadDataManager.h"
#include "service/Request.h"
#include "service/api/PadRecords.h"

namespace api {

constexpr int kPadPageSize = 100;

// Pages count from 1. The devices, groups and endpoints are in PadDataManager by the time the reply arrives.
Request<PadPage> RequestPadListWithPage(int page);
// Stores the endpoints but leaves the records to the caller.
Request<PadPage> RequestPadsByIds(const std::vector<int>& userPadIds);
// Replaces the stored record and its endpoints.
Request<PadDetail> RequestFindPadInfo(int userPadId);

// These four fill CDataManager.
Request<PadCountInfo> RequestPadCount();
Request<PadStatistics> RequestPadStatistic();
Request<std::vector<ExpiringPad>> RequestExpirePadList();
Request<std::vector<PadGradeCount>> RequestPadGradeCount();

Request<PadStatusList> RequestPadStatusList(const std::vector<int>& userPadIds);
Request<SpeedStatusList> RequestSpeedStatus(const std::vector<int>& padIds);
// Reads the device's acceleration binding into its record, on a worker. False when the service gave no list.
bool RefreshSpeedBindStatus(PadInfo& pad, const std::stop_token& stop);

} // namespace api
