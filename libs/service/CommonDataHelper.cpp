#include "service/CommonDataHelper.h"

#include "base/Json.h"
#include "base/OutsideInput.h"
#include "base/Regedit.h"
#include "base/SysInfo.h"
#include "base/Time.h"
#include "base/UserSettings.h"
#include "service/DataManager.h"
#include "service/Interface.h"

namespace CommonDataHelper {
namespace {

int64_t NowSeconds() {
    return CommonUtil::GetTimeStampMs() / 1000;
}

std::string PageUrl(ServiceBase base, const char* path, const ServiceParams& params) {
    const std::string address = util::Interface::GetBaseUrl(base);
    return address.empty() ? address : AppendQuery(address + path, params);
}

ServiceParams ShopParams() {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    return {{"platform", util::Interface::kPlatform},
            {"clientId", util::Interface::kClientId},
            {"v", util::Interface::GetVersion()},
            {"channelCode", util::regedit::GetInstallChannel().id},
            {"sysVersion", util::CSysInfo::GetOSName()},
            {"systemName", GetNtVersion()},
            {"version", util::Interface::GetVersionCode()},
            {"cpuMessage", util::CSysInfo::GetCpuName()},
            {"mac", util::CSysInfo::GetMac()},
            {"cuid", util::CSysInfo::GetMachineId()},
            {"installType", util::regedit::GetInstallWay()},
            {"validNewClient", util::regedit::IsNewClient() == "-1" ? "1" : "0"},
            {"userId", std::to_string(user.userId)},
            {"sessionId", user.sessionId},
            {"accessToken", user.accessToken},
            {"walletPayModeVis", util::CSysInfo::instance().IsWalletLevelReached() ? "1" : "0"},
            // The service's word for "in no test group".
            {"abTestGroupIds", "unMath"}};
}

} // namespace

std::string GetCashierUrl() {
    ServiceParams params = ShopParams();
    params.insert({{"supportToSpeedPage", "1"}, {"supportPaas", "1"}});
    return PageUrl(ServiceBase::Pay, "/h5app/web-pc-client/cashier", params);
}

std::string GetSpeedPageUrl() {
    return PageUrl(ServiceBase::Pay, "/h5app/web-pc-client/speed", ShopParams());
}

std::string GetKefuUrl() {
    CDataManager& store = CDataManager::instance();
    const UserInfo user = store.GetUserInfo();
    ServiceParams params{{"client", "win"}, {"v", util::Interface::GetVersion()}};
    params["userId"] = user.IsLoggedIn() ? std::to_string(user.userId) : "";
    params["mobilePhone"] = user.userMobilePhone;
    params["authCode"] = store.Data()->kefuAuthCode;
    params["ticket"] = store.Data()->kefuTicket;
    std::erase_if(params, [](const auto& param) { return param.second.empty(); });
    return PageUrl(ServiceBase::Web, "/kefu/index.html", params);
}

std::string GetPayTransferUrl(const std::string& payInfo) {
    const std::string escaped = base::EscapeUnicodeString(payInfo);
    const std::string address = util::Interface::GetBaseUrl(ServiceBase::Pay);
    if (escaped.empty() || address.empty())
        return {};
    return address + "/h5app/web-pay-transfer/template.html?html=" + escaped;
}

std::string AppendQuery(const std::string& link, const ServiceParams& params) {
    if (params.empty())
        return link;
    const size_t fragment = std::min(link.find('#'), link.size());
    const char separator = link.find('?') < fragment ? '&' : '?';
    return link.substr(0, fragment) + separator + EncodeQuery(params) + link.substr(fragment);
}

std::string AppendH5Msg(const std::string& link, const ServiceParams& extra) {
    // Another site is told what led there, but not who the user is.
    if (!util::Interface::IsServiceLink(link))
        return base::IsWebUrl(link) ? AppendQuery(link, extra) : link;
    const UserInfo user = CDataManager::instance().GetUserInfo();
    const Json::Value msg = base::JsonObject({{"userId", std::to_string(user.userId)},
                                              {"userName", user.account},
                                              {"version", util::Interface::GetVersion()},
                                              {"client", "win"},
                                              {"channelCode", util::regedit::GetInstallChannel().id},
                                              {"clientId", util::Interface::kClientId},
                                              {"platform", util::Interface::kPlatform}});
    return AppendQuery(AppendQuery(link, {{"msg", base::WriteJson(msg)}}), extra);
}

bool IsSpeedPackageTimeDue() {
    constexpr std::chrono::seconds kPause = std::chrono::weeks(1);
    const int64_t last = prefs::Get(prefs::kSpeedPackageTime);
    return last <= 0 || NowSeconds() - last > kPause.count();
}

void SetSpeedPackageTime() {
    prefs::Set(prefs::kSpeedPackageTime, NowSeconds());
}

} // namespace CommonDataHelper
