#include "service/api/Startup.h"

#include "base/Regedit.h"
#include "base/SysInfo.h"
#include "service/Endpoints.h"
#include "service/Interface.h"

namespace api {
namespace {

// No window shows until these requests are over.
constexpr std::chrono::seconds kStartupTimeout{10};

} // namespace

Request<DomainRule> RequestDomainRule() {
    return Request<DomainRule>(endpoint::kDomainRule).Timeout(kStartupTimeout).Store(util::Interface::SetDomainRule);
}

Request<VersionInfo> RequestCheckNewVersion() {
    return Request<VersionInfo>(endpoint::kCheckNewVersion)
        .Param("installType", util::regedit::GetInstallWay())
        .Param("mac", util::CSysInfo::GetMac())
        .Param("systemName", "windows")
        .Param("cpuMessage", util::CSysInfo::GetCpuName())
        .Param("validNewClient", util::regedit::IsNewClient() == "-1" ? "0" : "1")
        .Timeout(kStartupTimeout);
}

Request<std::vector<PlatformGrades>> RequestPadGrades() {
    return Request<std::vector<PlatformGrades>>(endpoint::kPadGrades);
}

Request<> RequestLoginAd() {
    // Shown when it comes; a silent one must not hold up the main window's requests.
    return Request<>(endpoint::kLoginAd)
        .Param("moduleCode", "AD")
        .Param("client", "win")
        .OnPool(ServicePool::Background);
}

} // namespace api
