// The played device as a play window holds it. A plain value.
#pragma once

#include "base/Text.h"

#include <string>

namespace playkit {

struct PlayPadInfo {
    std::string padCode;
    std::string padName;
    std::string padGrade; // Decimal.
    std::string padType;
    int padId = 0;
    int userPadId = 0;
    int rebootStatus = 0;
    std::string controlSource;
    std::string sessionId; // The device's own session, which counts instead of the user's when `IsPaas`.
    bool isSupportP2p = false;
    int speedBindStatus = 0;

    bool IsPaas() const { return controlSource == "paas"; }
    // 0 when `padGrade` holds no number.
    int Grade() const { return base::ParseNumber<int>(padGrade).value_or(0); }
};

} // namespace playkit
