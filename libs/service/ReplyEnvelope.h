// The part of a reply that is the same for every request, read from its JSON. No network, no stores; any thread.
#pragma once

#include "service/ServiceResult.h"

#include <json/value.h>

#include <optional>
#include <string>

struct ReplyEnvelope {
    int code = result_code::kOk;
    std::string message;
    // Only for a failure, and only when all five of its texts arrived.
    std::optional<MaintenanceNotice> notice;
};

// Nothing when the reply carries no code. The typed record is in the member "response".
std::optional<ReplyEnvelope> ReadEnvelope(const Json::Value& reply);
