#include "newdevice/NewDeviceRecord.h"

#include "base/Text.h"

#include <algorithm>
#include <cstdio>

namespace {

// A change of one value asks only for it; any other asks for all four, and the brand follows the choice.
void TakeCodes(NewDeviceRecord& record, const std::string& codes) {
    constexpr std::pair<const char*, bool NewDeviceRecord::*> kSingle[] = {
        {"imei", &NewDeviceRecord::bImei},
        {"androidId", &NewDeviceRecord::bAndroidId},
        {"wifiMac", &NewDeviceRecord::bWiFiMac},
        {"serial", &NewDeviceRecord::bSerial},
    };
    for (const auto& [code, flag] : kSingle) {
        if (codes != code)
            continue;
        for (const auto& [other, otherFlag] : kSingle)
            record.*otherFlag = false;
        record.*flag = true;
    }
}

} // namespace

std::optional<std::string> RefusalOf(const std::deque<NewDevicePad>& pads) {
    constexpr std::pair<int, const char*> kGradeNames[] = {{1, "VIP"},  {3, "SVIP"},   {5, "GVIP"}, {6, "KVIP"},
                                                           {7, "XVIP"}, {8, "IPhone"}, {9, "MAC"}};
    std::vector<std::string> names;
    for (const auto& entry : kGradeNames) {
        if (std::ranges::any_of(pads, [grade = entry.first](const NewDevicePad& pad) {
                return pad.grade == grade && pad.expand.find('1') == std::string::npos;
            }))
            names.emplace_back(entry.second);
    }
    if (!names.empty())
        return base::Format("暂不支持%s云手机以及免费云手机使用一键新机的功能,请重新选择.",
                            base::Join(names, ",").c_str());
    if (std::ranges::any_of(pads, &NewDevicePad::isFree))
        return "暂不支持免费云手机使用一键新机的功能,请重新选择.";
    return std::nullopt;
}

NewDeviceRecord RecordOf(const NewDeviceData& data, const std::string& modifyTime, const std::string& infoCodes,
                         std::string deviceCode) {
    NewDeviceRecord record{.success = data.Succeeded(),
                           .modifyTime = modifyTime,
                           .phoneBrands = data.brandName,
                           .phoneType = data.modelName,
                           .serialNumber = data.serial,
                           .androidId = data.androidId,
                           .wifiMac = data.wifiMac,
                           .imeiNumber = data.imei,
                           .deviceCode = std::move(deviceCode),
                           .padId = std::to_string(data.padId),
                           .manufacturerName = data.manufacturerName,
                           .result = data.renewResult};
    TakeCodes(record, infoCodes);
    return record;
}

void TakeFlags(NewDeviceRecord& record, const NewDeviceRecord& from) {
    std::tie(record.bImei, record.bAndroidId, record.bWiFiMac, record.bSerial, record.bPhoneBrands) =
        std::tie(from.bImei, from.bAndroidId, from.bWiFiMac, from.bSerial, from.bPhoneBrands);
}

std::string FormatModifyTime(const ModifyTime& time) {
    return base::Format("%04d.%02d.%02d %02d:%02d:%02d", time[0], time[1], time[2], time[3], time[4], time[5]);
}

std::optional<ModifyTime> ParseModifyTime(const std::string& text) {
    ModifyTime time{};
    char rest = 0;
    const int read = std::sscanf(text.c_str(), "%d.%d.%d %d:%d:%d%c", &time[0], &time[1], &time[2], &time[3], &time[4],
                                 &time[5], &rest);
    if (read != 6)
        return std::nullopt;
    return time;
}

bool IsLater(const std::string& time, const std::string& than) {
    return ParseModifyTime(time).value_or(ModifyTime{}) > ParseModifyTime(than).value_or(ModifyTime{});
}
