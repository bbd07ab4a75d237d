#include "service/api/OutsideLogin.h"

#include "base/SysInfo.h"
#include "service/Endpoints.h"

namespace api {

using util::CSysInfo;

Request<ThirdLoginUrl> RequestThirdLoginUrl(LoginKind kind) {
    return Request<ThirdLoginUrl>(endpoint::kThirdLoginUrl)
        .Param("type", static_cast<int>(kind))
        .Param("uuid", CSysInfo::instance().GetUuid())
        .Param("cuid", CSysInfo::GetMachineId())
        .Param("padUnique", CSysInfo::instance().GetUuid())
        .Param("machineName", util::StringU::ReplaceAll(CSysInfo::GetBiosSystemFamily(), " ", "%20"))
        .Param("mac", CSysInfo::GetMac());
}

Request<CheckLoginInfo> RequestBaiduLogin(const std::string& code) {
    return Request<CheckLoginInfo>(endpoint::kCheckLogin)
        .Param("thirdType", static_cast<int>(LoginKind::Baidu))
        .Param("baiDuCode", code)
        .Param("uuid", CSysInfo::instance().GetUuid())
        .Param("machineName", CSysInfo::GetBiosSystemFamily());
}

} // namespace api
