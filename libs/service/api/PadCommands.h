// The requests that change a device: its name and group, restarts, the factory reset and the replacement.
#pragma once

#include "service/Request.h"

struct RebootStatusInfo {
    std::string padCode;
    // 1 while the device is still restarting.
    int rebootStatus = 0;

    void Fields(auto& field) {
        field("padCode", padCode);
        field("rebootStatus", rebootStatus);
    }
};

// A deep restart is on offer when either text is set.
struct DepthRestartInfo {
    std::string depthInfoId;
    std::string migrationReceipt;

    bool IsOffered() const { return !depthInfoId.empty() || !migrationReceipt.empty(); }
    static std::optional<DepthRestartInfo> Parse(const Json::Value& response);
};

namespace api {

// On success these two change the stored records as well.
Request<> RequestUpdatePadName(int userPadId, const std::string& padCode, const std::string& name);
Request<> RequestAddPadToGroup(int groupId, const std::set<int>& userPadIds);

// The reply's message tells the user what happens next.
Request<> RequestPadReboot(const std::vector<int>& padIds);
Request<> RequestPadReset(const std::vector<int>& padIds);
Request<> RequestReplacePad(const std::string& padCode, bool migrateDesktopIcons);

Request<DepthRestartInfo> RequestCheckDepthRestart(int padId);
Request<> RequestDepthReboot(const std::vector<int>& padIds, const DepthRestartInfo& offer);

Request<> RequestLosslessRenewalCancel(int renewalId);
Request<> RequestLosslessRenewalRetry(int renewalId);

// Devices that are up again leave CDataManager's rebooting list.
Request<std::vector<RebootStatusInfo>> RequestRebootStatus(const std::set<std::string>& padCodes);

} // namespace api
