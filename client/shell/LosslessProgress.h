// How far the data of a device have moved to its replacement: what the poller of those moves hands to the device
// centre. WM_PC_RENEWAL_PROGRESS owns a vector of these. Plain values, any thread.
#pragma once

#include "service/PadInfo.h"

#include <cstdint>
#include <optional>

struct LosslessProgressInfo {
    static constexpr int kPreparing = 1;
    // The move has ended and the device's record has to be read anew.
    static constexpr int kFinished = 100;

    int id = 0;
    int state = kPreparing;
    int64_t totalFilesByte = 0;
    int64_t transferredFilesByte = 0;
    // Bytes a second.
    int64_t speedByteSecond = 0;
    bool cancellable = false;
    int userPadId = 0;
    int seq = 0;
    int padId = 0;
    // The replacement, once it has finished and its record was read.
    std::optional<PadInfo> pad;
};
