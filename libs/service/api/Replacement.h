// The requests of the device-state window: the devices that the service would replace, and fault reports.
#pragma once

#include "service/Request.h"

struct RenewPadCandidate {
    std::string padCode;
    std::string userPadName;
    // "0" faulty, "1" online; others are shown as they come.
    std::string padStatus;
    int padId = 0;
    // Milliseconds.
    int64_t expireTime = 0;

    void Fields(auto& field) {
        field("padCode", padCode);
        field("userPadName", userPadName);
        field("padStatus", padStatus);
        field("padId", padId);
        field("expireTime", expireTime);
    }
};

namespace api {

Request<std::vector<RenewPadCandidate>> RequestRenewPadList();
Request<> RequestAddFaultTag(const std::vector<std::string>& userPadIds);

} // namespace api
