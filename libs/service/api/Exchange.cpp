#include "service/api/Exchange.h"

#include "service/Endpoints.h"

namespace api {

Request<std::vector<PadAppInfo>> RequestInstalledApps(const std::vector<int>& padIds) {
    return Request<std::vector<PadAppInfo>>(endpoint::kInstallAppList)
        .Require(!padIds.empty())
        .Param("needIcon", "true")
        .ListParam("padIds", padIds);
}

Request<RenewalCdlOptInfo> RequestRenewalOptions(const std::string& padCodes) {
    return Request<RenewalCdlOptInfo>(endpoint::kRenewalOptions)
        .Require(!padCodes.empty())
        .Param("renewalType", "2")
        .Param("padCodes", padCodes);
}

Request<RenewalResults> RequestExchange(const ExchangeParameters& parameters) {
    Request<RenewalResults> request(endpoint::kRenewal);
    for (const auto& [key, value] : parameters)
        request.Param(key, value);
    return request;
}

Request<RenewalResults> RequestLosslessExchange(const std::string& padCodes, bool confirmed) {
    return Request<RenewalResults>(endpoint::kRenewal)
        .Require(!padCodes.empty())
        .Param("renewalType", "3")
        .Param("padCodes", padCodes)
        .Param("losslessConfirm", confirmed ? "true" : "false");
}

Request<std::vector<GameInfo>> RequestMarketApps(int page, const std::string& name, MarketKind kind) {
    return Request<std::vector<GameInfo>>(endpoint::kGameAppList)
        .Param("pageNum", page)
        .Param("pageSize", kMarketPageSize)
        .Param("gameAppName", name)
        .Param("softType", kind == MarketKind::Game ? "game" : "soft");
}

Request<std::vector<HotSearchItem>> RequestHotSearches() {
    return Request<std::vector<HotSearchItem>>(endpoint::kHotSearchList);
}

} // namespace api
