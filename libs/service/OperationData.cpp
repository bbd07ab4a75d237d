#include "service/OperationData.h"

#include "service/DataManager.h"

#include <algorithm>

OPERATION_DATA::OPERATION_DATA(const Endpoint& endpoint) : endpoint(endpoint) {
    if (const UserInfo user = CDataManager::instance().GetUserInfo(); user.IsLoggedIn()) {
        userId = user.userId;
        sessionId = user.sessionId;
    }
}

void OPERATION_DATA::AddParam(std::string key, std::string value) {
    std::erase_if(params, [&](const auto& param) { return param.first == key; });
    params.emplace_back(std::move(key), std::move(value));
}

std::string OPERATION_DATA::GetParam(std::string_view key) const {
    const auto found = std::ranges::find_if(params, [&](const auto& param) { return param.first == key; });
    return found == params.end() ? std::string() : found->second;
}

bool OPERATION_DATA::IsStale() const {
    return !sessionId.empty() && sessionId != CDataManager::instance().GetUserInfo().sessionId;
}
