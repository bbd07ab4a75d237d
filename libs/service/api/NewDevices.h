// The requests that give a phone a new identity, restore a recorded one, and tell what a phone is and may become.
#pragma once

#include "service/Request.h"
#include "service/api/NewDeviceRecords.h"

namespace api {

// The identity that the phone has now.
Request<PadDevicePhoneInfo> RequestPhoneInfo(int padId);
Request<MobileModelList> RequestMobileModelList();

// The brand, model and manufacturer that the phone is to take; all empty to leave the choice to the service.
struct ChosenModel {
    std::string brandName;
    std::string modelName;
    std::string manufacturerName;
};

// New values for the named codes ("imei,androidId,…") of the devices, which then restart.
Request<RenewReply> RequestRenewPadInfo(const std::string& padIds, const std::string& infoCodes,
                                        const ChosenModel& model);
// Gives the devices the identities of `infoData`, the JSON text of {"infoList": […], "isReboot": 1}.
Request<RenewReply> RequestBatchUpdatePadInfo(const std::string& infoData);

} // namespace api
