#include "service/PadInfo.h"

#include "base/Text.h"

#include <algorithm>
#include <array>

int PadInfo::Grade() const {
    return base::ParseNumber<int>(padGrade).value_or(0);
}

PadState ComputePadState(const PadInfo& pad, bool inExpireList) {
    if (pad.showStatus > PadState::Unknown)
        return pad.showStatus;
    if (pad.IsDisabled())
        return PadState::Disabled;
    if (pad.IsInMaintenance())
        return PadState::Maintenance;
    if (pad.IsFaulty())
        return PadState::Faulty;
    return inExpireList ? PadState::Expiring : PadState::Normal;
}

int GetPadGradeLevel(std::string_view padGrade, std::string_view padType) {
    constexpr int kIosBasicLevel = 8;
    constexpr int kIosPlusLevel = 9;
    constexpr int kUnknownLevel = 10;
    if (padType == "IOS" && (padGrade == "1" || padGrade == "5"))
        return padGrade == "1" ? kIosBasicLevel : kIosPlusLevel;
    return padGrade.size() == 1 && padGrade >= "0" && padGrade <= "7" ? padGrade[0] - '0' : kUnknownLevel;
}

bool CommonUtil::IsPadStateBlocked(const PadInfo& pad) {
    using enum PadState;
    constexpr std::array kBlocked{Disabled, Maintenance, Faulty, BuyOver, DeepRestart, Unavailable};
    return std::ranges::count(kBlocked, pad.showStatus) > 0 || pad.IsDeepRestarting();
}
