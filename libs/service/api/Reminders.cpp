#include "service/api/Reminders.h"

#include "service/Endpoints.h"

std::optional<PadExpireData> PadExpireData::Parse(const Json::Value& response) {
    if (!response.isObject())
        return std::nullopt;
    PadExpireData data;
    data.padNum = base::JsonField(response, "padNum", 0);
    data.surplusHours = base::JsonField(response, "surplusHours", 0);
    const auto keep = [&data](const Json::Value& element, bool android) {
        ExpirePadInfo entry;
        if (!base::ReadJson(element, entry) || entry.expirePadNum <= 0)
            return;
        entry.android = android;
        if (!android)
            entry.padGradeName = "IOS";
        data.list.push_back(std::move(entry));
    };
    if (const Json::Value& android = response["expirePadInfos"]; android.isArray()) {
        for (const Json::Value& element : android)
            keep(element, true);
    }
    if (const Json::Value& ios = response["iosExpirePadInfos"]; ios.isObject())
        keep(ios, false);
    return data;
}

namespace api {

Request<> RequestUpdateMsgStatus(const std::vector<int>& messageIds) {
    return Request<>(endpoint::kUpdateMsgStatus).ListParam("messageIds", messageIds);
}

Request<PadExpireData> RequestExpiringSoonPads() {
    return Request<PadExpireData>(endpoint::kExpiringSoonPads);
}

Request<> RequestDeleteOrders(const std::vector<std::string>& orderIds, bool all) {
    Request<> request(endpoint::kDeleteOrders);
    // Deleting them all names none.
    if (all)
        request.Param("orderIds", "");
    else
        request.ListParam("orderIds", orderIds);
    return request.Param("isAll", all ? "1" : "0");
}

} // namespace api
