// The requests that tell where pictures of the devices' screens can be fetched.
#pragma once

#include "service/AccountData.h"
#include "service/Request.h"
#include "service/api/ScreenshotRecords.h"

namespace api {

// Nothing is stored, so the device list and a play window never see each other's lists.
Request<std::vector<PadScreenshotInfo>> RequestScreenshots(const std::vector<std::string>& padCodes);
// For a play window's screenshot button: full pictures, turned by `rotate` degrees.
Request<std::vector<PadScreenshotInfo>> RequestPlayScreenshots(const std::vector<std::string>& padCodes, int rotate,
                                                               int quality);
// For "paas" devices, at most a hundred at a time. Stored in AccountData::screenshotTokens.
Request<std::vector<PaasScreenshotToken>> RequestPaasScreenshotTokens(const std::vector<int>& padIds, bool refresh);

} // namespace api
