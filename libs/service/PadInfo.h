// The record of one cloud phone, its group and capture stream, and the rules that read its state. No Win32.
#pragma once

#include "base/DeviceEndpoints.h"

#include <cstdint>
#include <string>
#include <string_view>

// A device's state as "showStatus" numbers it.
enum class PadState {
    Unknown = 0,
    Normal = 1,
    Disabled = 2,
    Maintenance = 3,
    Faulty = 4,
    Expiring = 5,
    LosslessRenewal = 6,
    BuyOver = 7,
    DeepRestart = 8,
    Unavailable = 9,
};

// What the client's own players are doing with a device.
enum class PadPlayState { Playing = 1, Stopped = 2, CaptureStopped = 4 };

constexpr int kNoGroup = -1;

// The source of a device that the service's own platform serves.
inline constexpr std::string_view kPaasSource = "paas";

struct PadInfo {
    std::string padCode;
    int userPadId = -1;
    int padId = -1;
    int groupId = kNoGroup;
    std::string padName;
    std::string padGrade;
    // "IOS" for an iPhone.
    std::string padType;
    std::string romVersion;
    std::string bindingCode;
    // Feature marks.
    std::string expand;
    int isFree = 0;

    // 0: faulty.
    int padStatus = 0;
    PadState showStatus = PadState::Unknown;
    // "0": disabled.
    std::string enableStatus;
    // "0": expired, and waiting to be taken back.
    std::string recoveryStatus;
    int maintStatus = 0;
    // 1: the account's maintenance notice applies to this device.
    int remindSwitch = 0;
    int rebootStatus = 0;
    int depthRestartStatus = 0;
    // "1": the device should be replaced.
    std::string isShowPadRenewalBtn;
    // "1": granted by this account, "2": granted to it.
    std::string padGrantStatus;

    // Milliseconds since 1970; `times` is the service's clock at the reply.
    int64_t expireTime = 0;
    int64_t grantEndTime = 0;
    int64_t times = 0;
    std::string leftTime;
    int leftOnlineTime = 0;
    int remainingTime = 0;
    bool autoRenewal = false;

    // App acceleration.
    int speedBindStatus = 0;
    int bindStatus = 0;
    std::string bindStatusText;

    std::string controlCode;
    // Empty when the device offers no capture stream.
    std::string userCaptureControlCode;
    int isSupportP2p = 0;
    // See IsPaas and HasPaasScreenshots.
    std::string controlSource;
    std::string screenSource;
    std::string sessionId;
    std::string uploadServer;

    // The client's own; no reply changes it.
    PadPlayState playState = PadPlayState::Stopped;

    bool IsValid() const { return !padCode.empty() && userPadId >= 0; }
    bool IsIos() const { return padType == "IOS"; }
    bool IsGrantedToUser() const { return padGrantStatus == "2"; }
    // When this account loses the device.
    int64_t EndTime() const { return IsGrantedToUser() ? grantEndTime : expireTime; }
    // `padGrade` as a number; 0 when it holds none.
    int Grade() const;

    // The platform holds the device's session: a connection logs in with `sessionId`, not with the user's session.
    bool IsPaas() const { return controlSource == kPaasSource; }
    // Its screenshots come from the platform, by token.
    bool HasPaasScreenshots() const { return screenSource == kPaasSource; }

    bool IsFaulty() const { return padStatus == 0; }
    // Expired, and waiting to be taken back.
    bool IsExpired() const { return recoveryStatus == "0"; }
    bool IsInMaintenance() const { return maintStatus == 1; }
    bool IsDeepRestarting() const { return depthRestartStatus == 1; }
    // Only "1" enables and only "0" disables: a device that the service left unmarked is neither.
    bool IsEnabled() const { return enableStatus == "1"; }
    bool IsDisabled() const { return enableStatus == "0"; }
    // It can be played and has a capture stream: neither faulty, expired, in maintenance nor in a deep restart.
    bool IsUsable() const { return !IsFaulty() && !IsExpired() && !IsInMaintenance() && !IsDeepRestarting(); }

    bool operator==(const PadInfo&) const = default;

    void Fields(auto& field) {
        field("padCode", padCode);
        field("userPadId", userPadId);
        field("padId", padId);
        field("groupId", groupId);
        field("padName", padName);
        field("padGrade", padGrade);
        field("padType", padType);
        field("romVersion", romVersion);
        field("bindingCode", bindingCode);
        field("expand", expand);
        field("isFree", isFree);
        field("padStatus", padStatus);
        field("showStatus", showStatus);
        field("enableStatus", enableStatus);
        field("recoveryStatus", recoveryStatus);
        field("maintStatus", maintStatus);
        field("remindSwitch", remindSwitch);
        field("rebootStatus", rebootStatus);
        field("depthRestartStatus", depthRestartStatus);
        field("isShowPadRenewalBtn", isShowPadRenewalBtn);
        field("padGrantStatus", padGrantStatus);
        field("expireTime", expireTime);
        field("grantEndTime", grantEndTime);
        field("times", times);
        field("leftTime", leftTime);
        field("leftOnlineTime", leftOnlineTime);
        field("remainingTime", remainingTime);
        field("autoRenewal", autoRenewal);
        field("speedBindStatus", speedBindStatus);
        field("bindStatus", bindStatus);
        field("bindStatusText", bindStatusText);
        field("controlCode", controlCode);
        field("userCaptureControlCode", userCaptureControlCode);
        field("isSupportP2p", isSupportP2p);
        field("controlSource", controlSource);
        field("screenSource", screenSource);
        field("sessionId", sessionId);
        field("uploadServer", uploadServer);
    }
};

struct PadGroup {
    int groupId = kNoGroup;
    std::string groupName;

    void Fields(auto& field) {
        field("groupId", groupId);
        field("groupName", groupName);
    }
};

// Where a device's small capture stream is, and what it carries.
struct CaptureEndpoint : ControlEndpoint {
    int fps = 0;
    int gop = 0;
    std::string bitrate;
    std::string resolution;

    void Fields(auto& field) {
        ControlEndpoint::Fields(field);
        field("fps", fps);
        field("gop", gop);
        field("bitrate", bitrate);
        field("resolution", resolution);
    }
};

// "showStatus" when the service sent one, else what the other fields add up to.
PadState ComputePadState(const PadInfo& pad, bool inExpireList);

// 0 to 7 for the Android grades, 8 and 9 for the two iPhone grades, 10 for anything else.
int GetPadGradeLevel(std::string_view padGrade, std::string_view padType);

namespace CommonUtil {

// The device cannot be used now, and is worth asking about again.
bool IsPadStateBlocked(const PadInfo& pad);

} // namespace CommonUtil
