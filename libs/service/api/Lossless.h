// The requests that follow the moves of devices' data to their replacements. Any thread.
#pragma once

#include "service/Request.h"

#include <cstdint>
#include <optional>
#include <vector>

// One device's move, as the service reports it. A member of the wrong type keeps its default.
struct LosslessProgressRow {
    int id = 0;
    int state = 0;
    int64_t totalFilesByte = 0;
    int64_t transferredFilesByte = 0;
    int64_t speedByteSecond = 0;
    bool cancellable = false;
    int userPadId = 0;
    int seq = 0;

    void Fields(auto& field) {
        field("id", id);
        field("state", state);
        field("totalFilesByte", totalFilesByte);
        field("transferredFilesByte", transferredFilesByte);
        field("speedByteSecond", speedByteSecond);
        field("cancellable", cancellable);
        field("userPadId", userPadId);
        field("seq", seq);
    }
};

struct LosslessProgressPage {
    // In the order of the reply; null elements are left out.
    std::vector<LosslessProgressRow> rows;

    // Nothing without a "rows" array.
    static std::optional<LosslessProgressPage> Parse(const Json::Value& response);
};

namespace api {

Request<LosslessProgressPage> RequestLosslessProgress(const std::vector<int>& userPadIds);

} // namespace api
