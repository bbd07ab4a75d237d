// The requests that ask whether a device can move to a higher grade.
#pragma once

#include "service/Request.h"

struct MacSupport {
    // "1" when it can.
    std::string supportMac;

    void Fields(auto& field) { field("supportMac", supportMac); }
};

namespace api {

// The device has less than a day left, and must be renewed first.
constexpr int kTooLittleTimeToUpgrade = 1104078;

// For an iPhone, before the preview.
Request<MacSupport> RequestCheckSupportMac(const std::string& padCode);
Request<> RequestPreviewUp(const std::string& padCode);

} // namespace api
