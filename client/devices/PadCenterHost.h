// What the device centre asks of the main window around it: the purchase pages and the upload window. client/app
// replaces DeviceFeatures::host before the first window is made; as it stands here it offers none of them. UI thread.
#pragma once

#include "service/PadInfo.h"

#include <string>

class PadCenterHost {
public:
    virtual ~PadCenterHost() = default;

    // Whether renewing, upgrading and the buy page lead anywhere, and whether uploading does.
    virtual bool CanBuy() const { return false; }
    virtual bool CanUpload() const { return false; }

    virtual void JumpToBuyPage() {}
    // `startTime` is when the user asked (CommonUtil::GetTimeString), for the statistics.
    virtual void Renew(const PadInfo& /*pad*/, const std::string& /*startTime*/) {}
    virtual void UpgradePad(const PadInfo& /*pad*/) {}
    virtual void OpenUploadWindow(const PadInfo& /*pad*/, const std::string& /*startTime*/) {}
};
