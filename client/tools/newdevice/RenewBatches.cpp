#include "newdevice/RenewBatches.h"

#include "base/Json.h"
#include "service/ServiceResult.h"

#include <algorithm>

namespace renew {
namespace {

using Record = NewDeviceRecord;

// The codes of the values that a record's flags name, in the service's order.
constexpr std::pair<const char*, bool Record::*> kCodes[] = {
    {"imei", &Record::bImei},
    {"androidId", &Record::bAndroidId},
    {"wifiMac", &Record::bWiFiMac},
    {"serial", &Record::bSerial},
};
constexpr char kModelCode[] = "phoneModel";

void AppendCode(std::string& codes, std::string_view code) {
    if (!codes.empty())
        codes += ',';
    codes += code;
}

Json::Value IdentityOf(const Record& record) {
    return base::JsonObject({{"padId", base::ParseNumber<int64_t>(record.padId).value_or(0)},
                             {"imei", record.imeiNumber},
                             {"androidId", record.androidId},
                             {"wifiMac", record.wifiMac},
                             {"serial", record.serialNumber},
                             {"brandName", record.phoneBrands},
                             {"modelName", record.phoneType},
                             {"manufacturerName", record.manufacturerName}});
}

} // namespace

bool IsUnknownOutcome(int code) {
    return code == result_code::kTransferFailed || code == result_code::kBadStatus || code == result_code::kBadReply;
}

std::vector<std::string> JoinIds(const std::vector<std::string>& padIds, size_t batch) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < padIds.size(); ++i) {
        if (i % batch == 0)
            texts.emplace_back();
        AppendCode(texts.back(), padIds[i]);
    }
    return texts;
}

RetryPlan PlanRetry(const std::vector<NewDeviceRecord>& batch) {
    std::vector<std::string> failed;
    RetryPlan plan;
    for (const Record& record : batch) {
        if (record.success)
            continue;
        // The first failed record that names a value sets the codes for all of the batch.
        if (plan.infoCodes.empty()) {
            for (const auto& [code, flag] : kCodes) {
                if (record.*flag)
                    AppendCode(plan.infoCodes, code);
            }
        }
        failed.push_back(record.padId);
    }
    if (!failed.empty())
        AppendCode(plan.infoCodes, kModelCode);
    plan.idTexts = JoinIds(failed, kRetryBatch);
    return plan;
}

std::string RetryCodesOf(const NewDeviceRecord& record) {
    const std::pair<bool, const char*> wanted[] = {
        {true, "imei"},
        {record.bAndroidId || record.androidId.empty(), "androidId"},
        {record.bWiFiMac || record.wifiMac.empty(), "wifiMac"},
        {record.bSerial || record.serialNumber.empty(), "serial"},
        {record.bPhoneBrands || record.phoneBrands.empty(), kModelCode},
    };
    std::string codes;
    for (const auto& [asked, code] : wanted) {
        if (asked)
            AppendCode(codes, code);
    }
    return codes;
}

std::vector<NewDeviceRecord> Restorable(const std::vector<NewDeviceRecord>& batch) {
    std::vector<NewDeviceRecord> records;
    std::ranges::copy_if(batch, std::back_inserter(records),
                         [](const Record& record) { return record.success && !record.imeiNumber.empty(); });
    return records;
}

std::vector<std::string> RestoreData(const std::vector<NewDeviceRecord>& records) {
    std::vector<std::string> texts;
    for (size_t first = 0; first < records.size(); first += kRestoreBatch) {
        Json::Value data = base::JsonObject({{"infoList", Json::arrayValue}, {"isReboot", 1}});
        for (size_t i = first; i < std::min(records.size(), first + kRestoreBatch); ++i)
            data["infoList"].append(IdentityOf(records[i]));
        texts.push_back(base::WriteJson(data));
    }
    return texts;
}

IdentityTexts MergeIdentities(const std::deque<NewDeviceRecord>& records, const std::vector<std::string>& padIds) {
    // With this many devices the newest records stand for all of them.
    constexpr size_t kManyDevices = 4;
    constexpr size_t kNewestShown = 11;
    constexpr size_t kLongestText = 1000;
    // Newest first by time, whatever order the user sorted the history in; of equal times, the later in the list.
    std::vector<const Record*> newest;
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        newest.push_back(&*record);
    std::ranges::stable_sort(newest,
                             [](const Record* a, const Record* b) { return IsLater(a->modifyTime, b->modifyTime); });
    std::vector<const Record*> shown;
    if (padIds.size() >= kManyDevices) {
        shown.assign(newest.begin(),
                     newest.begin() + static_cast<std::ptrdiff_t>(std::min(newest.size(), kNewestShown)));
    } else {
        for (const std::string& padId : padIds) {
            const auto found = std::ranges::find(newest, padId, &Record::padId);
            if (found != newest.end())
                shown.push_back(*found);
        }
    }
    IdentityTexts texts;
    const auto add = [](std::string& text, const std::string& value) {
        if (!value.empty())
            text += value + "/";
    };
    for (const Record* record : shown) {
        if (texts.serial.size() > kLongestText)
            break;
        add(texts.serial, record->serialNumber);
        add(texts.androidId, record->androidId);
        add(texts.wifiMac, record->wifiMac);
        add(texts.imei, record->imeiNumber);
    }
    return texts;
}

} // namespace renew
