// The requests into which a change, a retry and a restore are cut, and the codes that they name. No Win32; any thread.
#pragma once

#include "newdevice/NewDeviceRecord.h"

#include <deque>
#include <string>
#include <vector>

namespace renew {

// What the user is told of a change whose answer never came or could not be read.
constexpr char kUnknownOutcome[] = "修改请求已提交，但未能读取修改结果。设备信息已刷新，请以显示的信息为准。";
// A time-out, a dropped connection or a gateway's error can come after the service has made the change.
bool IsUnknownOutcome(int code);

// Devices per request: a new change, a retry of a batch's failed devices, and identities per restore.
constexpr size_t kChangeBatch = 167;
constexpr size_t kRetryBatch = 100;
constexpr size_t kRestoreBatch = 10;

constexpr char kAllCodes[] = "imei,androidId,wifiMac,serial,phoneModel";

// The ids joined by commas, `batch` to a text.
std::vector<std::string> JoinIds(const std::vector<std::string>& padIds, size_t batch);

// A batch's failed devices, and the codes that the first of them to name any asked for, with the model always.
struct RetryPlan {
    std::vector<std::string> idTexts;
    std::string infoCodes;
};
RetryPlan PlanRetry(const std::vector<NewDeviceRecord>& batch);

// A single record asks again for what it changed, and for what it has no value of.
std::string RetryCodesOf(const NewDeviceRecord& record);

// The identities worth restoring are those that a device took: it succeeded and has an IMEI.
std::vector<NewDeviceRecord> Restorable(const std::vector<NewDeviceRecord>& batch);
// The infoData texts of the restore requests.
std::vector<std::string> RestoreData(const std::vector<NewDeviceRecord>& records);

// What the identity labels show after a change: each value followed by "/", for the newest records by time of the
// chosen devices, or of the newest records when many devices changed.
struct IdentityTexts {
    std::string serial;
    std::string androidId;
    std::string wifiMac;
    std::string imei;
};
IdentityTexts MergeIdentities(const std::deque<NewDeviceRecord>& records, const std::vector<std::string>& padIds);

} // namespace renew
