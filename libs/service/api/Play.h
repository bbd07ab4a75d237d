// The requests that playing a device needs: endpoints, sessions, picture quality and key mappings.
#pragma once

#include "base/DeviceEndpoints.h"
#include "service/Request.h"
#include "service/api/PlayRecords.h"

// An array that the client only passes on to the play window, as compact JSON text.
struct JsonArrayText {
    std::string text;

    static std::optional<JsonArrayText> Parse(const Json::Value& response);
};

namespace api {

// Replaces the devices' lists in PadDataManager.
Request<std::vector<P2pInfo>> RequestP2pInfo(const std::vector<int>& padIds);
// Takes the present sessions by padId, and stores the new ones in the device records.
Request<std::vector<PaasSession>> RequestRefreshPaasSessionId(const std::map<int, std::string>& sessions);
// Stored for CDataManager::GetQualityStrategy. Gives up after a few seconds, since playing waits for it.
Request<JsonArrayText> RequestQualityStrategy(const std::string& padCode);

Request<JsonArrayText> RequestKeyMappingList(int userPadId);
// Keys that are no JSON are left out of the request.
Request<> RequestSaveKeyMapping(const std::vector<int>& userPadIds, const std::string& keysJson);

} // namespace api
