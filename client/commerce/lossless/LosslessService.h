// What the poller of data moves asks of the service, as a worker calls it: each call waits for its reply, and a stop
// ends the wait. Any one thread at a time.
#pragma once

#include "service/PadInfo.h"
#include "service/api/Lossless.h"

#include <optional>
#include <stop_token>
#include <vector>

struct PadRefresh {
    bool ok = false;
    // Empty when the reply did not hold the device.
    std::optional<PadInfo> pad;
};

class LosslessService {
public:
    virtual ~LosslessService() = default;

    // Seconds between two cycles; none when the configuration holds no positive number.
    virtual std::optional<int> LoadInterval(const std::stop_token& stop) = 0;
    // None when the reply could not be read.
    virtual std::optional<std::vector<LosslessProgressRow>> QueryProgress(const std::vector<int>& userPadIds,
                                                                          const std::stop_token& stop) = 0;
    // Reads the device's record, endpoints and acceleration binding, and stores them. `groupId` stands in for a
    // record without a group.
    virtual PadRefresh RefreshPad(int userPadId, int groupId, const std::stop_token& stop) = 0;
};

// The service itself.
std::unique_ptr<LosslessService> MakeLosslessService();
