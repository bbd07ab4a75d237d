// One device's identity after one change, as the history shows and keeps it, and the devices that a change is for.
// No Win32; any thread.
#pragma once

#include "service/api/NewDeviceRecords.h"

#include <array>
#include <deque>
#include <optional>
#include <string>

struct NewDeviceRecord {
    bool success = false;
    // Which values the change asked for.
    bool bImei = true;
    bool bAndroidId = true;
    bool bWiFiMac = true;
    bool bSerial = true;
    bool bPhoneBrands = true;
    // Devices in the batch; a row's progress runs up to it when it is set.
    int total = 0;
    // "2024.03.05 09:07:02", the same for every record of one change: it names the change.
    std::string modifyTime;
    // The counts of a batch when they are known apart from its records. Not kept in the file.
    std::string successCount;
    std::string failureCount;
    std::string phoneBrands;
    std::string phoneType;
    std::string serialNumber;
    std::string androidId;
    std::string wifiMac;
    std::string imeiNumber;
    std::string deviceCode;
    // In decimal.
    std::string padId;
    std::string manufacturerName;
    // The service's text for this device.
    std::string result;
};

// What the device centre hands over of a device that is to change.
struct NewDevicePad {
    bool isFree = false;
    int grade = 0;
    std::string name;
    // In decimal.
    std::string padId;
    std::string deviceCode;
    // The device's feature marks; "1" among them offers the change.
    std::string expand;
    int userPadId = 0;
};

// The message that stops a change for devices that may not have one: their grades lack the feature, or they are free.
// Nothing when every device may change.
std::optional<std::string> RefusalOf(const std::deque<NewDevicePad>& pads);

// A record of one device's answer. `infoCodes` is what a change asked for, and empty for a restore, whose records
// keep every flag.
NewDeviceRecord RecordOf(const NewDeviceData& data, const std::string& modifyTime, const std::string& infoCodes,
                         std::string deviceCode);

// What another record of the same device and change asked for.
void TakeFlags(NewDeviceRecord& record, const NewDeviceRecord& from);

// Year, month, day, hour, minute and second.
using ModifyTime = std::array<int, 6>;
std::string FormatModifyTime(const ModifyTime& time);
// Also reads times without leading zeros. Nothing for a text that is no time.
std::optional<ModifyTime> ParseModifyTime(const std::string& text);
// Texts that are no time count as the earliest.
bool IsLater(const std::string& time, const std::string& than);
