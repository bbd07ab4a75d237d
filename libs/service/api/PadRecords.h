// The records in which the service describes devices, and their readers. No Win32, no stores; any thread.
#pragma once

#include "base/Json.h"
#include "service/PadInfo.h"

#include <optional>
#include <string>
#include <vector>

template <class Entry>
struct ControlListItem {
    std::string controlCode;
    std::vector<Entry> controlInfoList;

    void Fields(auto& field) {
        field("controlCode", controlCode);
        field("controlInfoList", controlInfoList);
    }
};

// The endpoints that come with device records.
struct ControlLists {
    std::vector<ControlListItem<ControlEndpoint>> controlList;
    std::vector<ControlListItem<CaptureEndpoint>> captureControlList;

    void Fields(auto& field) {
        field("controlList", controlList);
        field("captureControlList", captureControlList);
    }
};

struct PadPage : ControlLists {
    std::vector<PadInfo> padList;
    int totalPage = 1;
    std::string remindMessage;
    std::optional<std::vector<PadGroup>> groupList;
    // These two speak for every device of a reply that was asked for by ids.
    std::optional<int> remainingTime;
    std::optional<std::string> recoveryStatus;
    // The service's clock at the reply, milliseconds since 1970.
    std::optional<int64_t> times;

    // Nothing without a "padList" array.
    static std::optional<PadPage> Parse(const Json::Value& response);

    void Fields(auto& field) {
        ControlLists::Fields(field);
        field("totalPage", totalPage);
        field("remindMessage", remindMessage);
        field("groupList", groupList);
        field("remainingTime", remainingTime);
        field("recoveryStatus", recoveryStatus);
        field("times", times);
    }
};

struct PadDetail : ControlLists {
    PadInfo padInfo;

    static std::optional<PadDetail> Parse(const Json::Value& response);
};

struct ExpiringPad {
    std::string padCode;
    std::string padName;
    int64_t expireTime = 0;

    void Fields(auto& field) {
        field("padCode", padCode);
        field("padName", padName);
        field("expireTime", expireTime);
    }
};

struct PadGradeCount {
    std::string padGrade;
    std::string padType;
    int count = 0;

    void Fields(auto& field) {
        field("padGrade", padGrade);
        field("padType", padType);
        field("count", count);
    }
};

struct PadStatusItem {
    int userPadId = -1;
    PadState showStatus = PadState::Normal;

    void Fields(auto& field) {
        field("userPadId", userPadId);
        field("showStatus", showStatus);
    }
};

struct PadStatusList {
    std::vector<PadStatusItem> items;

    void Fields(auto& field) { field("items", items); }
};

struct SpeedStatus {
    int padId = -1;
    std::optional<int> bindStatus;
    std::optional<std::string> bindStatusText;

    void Fields(auto& field) {
        field("padId", padId);
        field("bindStatus", bindStatus);
        field("bindStatusText", bindStatusText);
    }
};

struct SpeedStatusList {
    std::vector<SpeedStatus> padList;

    void Fields(auto& field) { field("padList", padList); }
};

namespace ParesAdapter {

// Nothing without a code and a userPadId. A device that cannot stream now loses its capture code.
std::optional<PadInfo> ParsePadInfo(const Json::Value& object);

} // namespace ParesAdapter
