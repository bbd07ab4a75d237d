#include "service/api/Lossless.h"

#include "service/Endpoints.h"

std::optional<LosslessProgressPage> LosslessProgressPage::Parse(const Json::Value& response) {
    const Json::Value& rows = base::JsonMember(response, "rows");
    if (!rows.isArray())
        return std::nullopt;
    LosslessProgressPage page;
    for (const Json::Value& element : rows) {
        if (LosslessProgressRow row; base::ReadJson(element, row))
            page.rows.push_back(row);
    }
    return page;
}

namespace api {

Request<LosslessProgressPage> RequestLosslessProgress(const std::vector<int>& userPadIds) {
    return Request<LosslessProgressPage>(endpoint::kLosslessRenewalProgress).ListParam("userPadIdsStr", userPadIds);
}

} // namespace api
