#include "service/api/Replacement.h"

#include "base/SysInfo.h"
#include "service/Endpoints.h"
#include "service/PadPrepareThread.h"

namespace api {

Request<std::vector<RenewPadCandidate>> RequestRenewPadList() {
    return Request<std::vector<RenewPadCandidate>>(endpoint::kRenewPadList)
        .Param("padType", "ALL")
        .Param("supportKvip", "true")
        .Param("supportMac", "true")
        .Param("supportPadGrades", PadPrepareThread::instance().GetAndroidRemotePadGrades());
}

Request<> RequestAddFaultTag(const std::vector<std::string>& userPadIds) {
    return Request<>(endpoint::kAddFaultTag)
        .ListParam("userPadIds", userPadIds)
        .Param("cuid", util::CSysInfo::GetMachineId());
}

} // namespace api
