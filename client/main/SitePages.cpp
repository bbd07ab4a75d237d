#include "main/SitePages.h"

#include "base/Process.h"
#include "base/Regedit.h"
#include "base/SysInfo.h"
#include "service/DataManager.h"
#include "service/Interface.h"
#include "service/ServiceWire.h"

namespace {

void OpenSitePage(const std::string& path) {
    base::OpenLink(util::Interface::GetBaseUrl(ServiceBase::Site) + path);
}

} // namespace

std::string BuildWebQuery() {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    const std::string channel = util::regedit::GetInstallChannel().id;
    ServiceParams params{{"platform", util::Interface::kPlatform},
                         {"clientId", util::Interface::kClientId},
                         {"channelCode", channel},
                         {"source", channel},
                         {"sysVersion", util::CSysInfo::GetOSName()},
                         {"client", "win"},
                         {"supportKvip", "true"},
                         {"supportMac", "true"},
                         {"v", util::Interface::GetVersion()},
                         {"os", "pc"},
                         {"osType", "windows"},
                         {"platformCode", "PC"},
                         {"version", util::Interface::GetVersionCode()},
                         {"cuid", util::CSysInfo::GetMachineId()},
                         {"userId", std::to_string(user.userId)}};
    params.emplace("cliSign", RequestSignature(params));
    return EncodeQuery(params);
}

void OpenInvitationPage() {
    OpenSitePage("/invite/index.html?" + BuildWebQuery());
}

void OpenHelpPage() {
    OpenSitePage("/help/index.html");
}
