#include "service/api/PadCommands.h"

#include "service/DataManager.h"
#include "service/Endpoints.h"
#include "service/PadDataManager.h"

std::optional<DepthRestartInfo> DepthRestartInfo::Parse(const Json::Value& response) {
    if (!response.isObject())
        return std::nullopt;
    DepthRestartInfo info{.migrationReceipt = base::JsonField<std::string>(response, "migrationReceipt")};
    if (base::JsonField<int>(response, "depthStatus") == 1)
        info.depthInfoId = base::JsonField<std::string>(response, "depthInfoId");
    return info;
}

namespace api {

Request<> RequestUpdatePadName(int userPadId, const std::string& padCode, const std::string& name) {
    return Request<>(endpoint::kUpdatePadName)
        .Require(!padCode.empty() && !name.empty())
        .Param("padCode", padCode)
        .Param("padName", name)
        .Store([userPadId, name](NoData) { PadDataManager::instance().UpdatePadName(userPadId, name); });
}

Request<> RequestAddPadToGroup(int groupId, const std::set<int>& userPadIds) {
    return Request<>(endpoint::kAddPadToGroup)
        .ListParam("userPadIds", userPadIds)
        .Param("groupId", groupId)
        .Store([groupId, userPadIds](NoData) {
            for (const int userPadId : userPadIds)
                PadDataManager::instance().SetGroupId(userPadId, groupId);
        });
}

Request<> RequestPadReboot(const std::vector<int>& padIds) {
    return Request<>(endpoint::kPadReboot).ListParam("padIds", padIds);
}

Request<> RequestPadReset(const std::vector<int>& padIds) {
    return Request<>(endpoint::kPadReset).ListParam("padIds", padIds);
}

Request<> RequestReplacePad(const std::string& padCode, bool migrateDesktopIcons) {
    return Request<>(endpoint::kRenewalPad)
        .Param("padCode", padCode)
        .Param("migratingDesktopIcon", migrateDesktopIcons ? "true" : "false");
}

Request<DepthRestartInfo> RequestCheckDepthRestart(int padId) {
    return Request<DepthRestartInfo>(endpoint::kCheckDepthRestart).Param("padId", padId).Param("supportMigration", "1");
}

Request<> RequestDepthReboot(const std::vector<int>& padIds, const DepthRestartInfo& offer) {
    return Request<>(endpoint::kDepthReboot)
        .Require(offer.IsOffered())
        .ListParam("padIds", padIds)
        .Param("depthInfoId", offer.depthInfoId)
        .Param("migrationReceipt", offer.migrationReceipt);
}

Request<> RequestLosslessRenewalCancel(int renewalId) {
    return Request<>(endpoint::kLosslessRenewalCancel).Require(renewalId > 0).Param("losslessRenewalId", renewalId);
}

Request<> RequestLosslessRenewalRetry(int renewalId) {
    return Request<>(endpoint::kLosslessRenewalRetry).Require(renewalId > 0).Param("losslessRenewalId", renewalId);
}

Request<std::vector<RebootStatusInfo>> RequestRebootStatus(const std::set<std::string>& padCodes) {
    return Request<std::vector<RebootStatusInfo>>(endpoint::kRebootStatus)
        .ListParam("padCodes", padCodes)
        .Store([](const std::vector<RebootStatusInfo>& statuses) {
            auto data = CDataManager::instance().Data();
            for (const RebootStatusInfo& status : statuses) {
                if (status.rebootStatus != 1)
                    data->rebootingPads.erase(status.padCode);
            }
        });
}

} // namespace api
