#include "service/api/Play.h"

#include "service/DataManager.h"
#include "service/Endpoints.h"
#include "service/PadDataManager.h"

namespace {

// The device list stays busy until the levels come, and a window plays with its own without them.
constexpr std::chrono::seconds kQualityStrategyTimeout{5};
// A window waits for its session behind its cover, and what is asked on the same pool after it waits as well.
constexpr std::chrono::seconds kSessionTimeout{10};

} // namespace

std::optional<JsonArrayText> JsonArrayText::Parse(const Json::Value& response) {
    return response.isArray() ? std::optional(JsonArrayText{base::WriteJson(response)}) : std::nullopt;
}

namespace api {

Request<std::vector<P2pInfo>> RequestP2pInfo(const std::vector<int>& padIds) {
    return Request<std::vector<P2pInfo>>(endpoint::kFindP2pInfo)
        .ListParam("padIds", padIds)
        .OnPool(ServicePool::Second)
        .Store([](const std::vector<P2pInfo>& devices) {
            for (const P2pInfo& device : devices)
                PadDataManager::instance().SetRemoteList(device.padId, device.remoteList);
        });
}

Request<std::vector<PaasSession>> RequestRefreshPaasSessionId(const std::map<int, std::string>& sessions) {
    std::vector<PaasSession> pads;
    for (const auto& [padId, sessionId] : sessions)
        pads.push_back({padId, sessionId});
    return Request<std::vector<PaasSession>>(endpoint::kRefreshPaasSession)
        .Param("pads", base::WriteJson(base::ToJson(pads)))
        .Timeout(kSessionTimeout)
        .Store([](const std::vector<PaasSession>& fresh) {
            for (const PaasSession& session : fresh) {
                if (!session.sessionId.empty())
                    PadDataManager::instance().ChangeByPadId(session.padId,
                                                             [&](PadInfo& pad) { pad.sessionId = session.sessionId; });
            }
        });
}

Request<JsonArrayText> RequestQualityStrategy(const std::string& padCode) {
    return Request<JsonArrayText>(endpoint::kQualityStrategy)
        .Param("padCode", padCode)
        .OnPool(ServicePool::Second)
        .Timeout(kQualityStrategyTimeout)
        .Store([padCode](const JsonArrayText& strategy) {
            CDataManager::instance().Data()->qualityStrategies[padCode] = strategy.text;
        });
}

Request<JsonArrayText> RequestKeyMappingList(int userPadId) {
    return Request<JsonArrayText>(endpoint::kListKeyMapping).Param("userPadId", userPadId).OnPool(ServicePool::Second);
}

Request<> RequestSaveKeyMapping(const std::vector<int>& userPadIds, const std::string& keysJson) {
    // A list that does not parse must not go as a save without keys, which would clear every device's mapping.
    const std::optional<Json::Value> keys = base::ParseJson(keysJson);
    Json::Value body = base::JsonObject({{"userPadIds", base::ToJson(userPadIds)}});
    if (keys)
        body["keys"] = *keys;
    return Request<>(endpoint::kSaveKeyMapping)
        .Require(keys.has_value())
        .JsonBody(std::move(body))
        .OnPool(ServicePool::Second);
}

} // namespace api
