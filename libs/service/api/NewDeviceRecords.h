// The records of the requests that give a phone a new identity: its current identity, the catalogue of brands and
// models, and each device's result of a change or a restore. No Win32, no stores; any thread.
#pragma once

#include "base/Json.h"

#include <optional>
#include <string>
#include <vector>

// What a phone says it is.
struct PadDevicePhoneInfo {
    std::string modelName;
    std::string brandName;
    std::string serial;
    std::string manufacturerName;
    std::string imei;
    std::string wifiMac;
    std::string androidId;

    void Fields(auto& field) {
        field("modelName", modelName);
        field("brandName", brandName);
        field("serial", serial);
        field("manufacturerName", manufacturerName);
        field("imei", imei);
        field("wifiMac", wifiMac);
        field("androidId", androidId);
    }
    // A reply without an object is no identity.
    static std::optional<PadDevicePhoneInfo> Parse(const Json::Value& response);
};

struct MobileModelItem {
    std::string modelName;
    std::string modelDesc;
    int modelId = 0;
};

// One brand of the catalogue with its models. Entries whose id is no integer are left out when it is read.
struct MobileModeInfo {
    int brandId = 0;
    std::string brandName;
    std::string brandDesc;
    int manufacturerId = 0;
    std::string manufacturerName;
    std::vector<MobileModelItem> models;
};

struct MobileModelList {
    std::vector<MobileModeInfo> brands;

    static std::optional<MobileModelList> Parse(const Json::Value& response);
};

// One device's answer to a change or a restore. The identity is empty when the service sent none.
struct NewDeviceData {
    int padId = 0;
    // 0 is success.
    int renewStatus = 0;
    std::string renewResult;
    std::string androidId;
    std::string brandName;
    std::string imei;
    std::string manufacturerName;
    std::string modelName;
    std::string phoneModel;
    std::string serial;
    std::string wifiMac;

    bool Succeeded() const { return renewStatus == 0; }
};

// The answers of one request, and the one text that tells the user about all of them.
struct RenewReply {
    // A device with this status has something to say that outweighs the others' texts.
    static constexpr int kNoteworthy = 1;

    std::vector<NewDeviceData> results;
    // The first non-empty result text, unless a noteworthy device's text replaces it.
    std::string message;
    bool hasNoteworthy = false;

    static std::optional<RenewReply> Parse(const Json::Value& response);
};
