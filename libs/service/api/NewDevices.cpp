#include "service/api/NewDevices.h"

#include "service/Endpoints.h"

namespace {

using base::JsonField;
using base::JsonMember;

// A change may touch many phones, and the user waits for it.
constexpr auto kRenewTimeout = std::chrono::seconds(10);

// An entry whose id is no integer cannot be chosen, so it is not offered.
std::optional<int> IdOf(const Json::Value& entry, std::string_view name) {
    int id = 0;
    const Json::Value& member = JsonMember(entry, name);
    if (!member.isIntegral() || !base::ReadJson(member, id))
        return std::nullopt;
    return id;
}

std::optional<MobileModeInfo> ReadBrand(const Json::Value& entry) {
    const std::optional<int> brandId = IdOf(entry, "brandId");
    if (!brandId)
        return std::nullopt;
    MobileModeInfo brand{.brandId = *brandId,
                         .brandName = JsonField<std::string>(entry, "brandName"),
                         .brandDesc = JsonField<std::string>(entry, "brandDesc"),
                         .manufacturerId = JsonField<int>(entry, "manufacturerId"),
                         .manufacturerName = JsonField<std::string>(entry, "manufacturerName")};
    for (const Json::Value& model : JsonMember(entry, "models")) {
        if (const std::optional<int> modelId = IdOf(model, "modelId"))
            brand.models.push_back({.modelName = JsonField<std::string>(model, "modelName"),
                                    .modelDesc = JsonField<std::string>(model, "modelDesc"),
                                    .modelId = *modelId});
    }
    return brand;
}

NewDeviceData ReadResult(const Json::Value& entry) {
    const Json::Value& info = JsonMember(entry, "padInfo");
    return {.padId = JsonField<int>(entry, "padId"),
            .renewStatus = JsonField<int>(entry, "renewStatus"),
            .renewResult = JsonField<std::string>(entry, "renewResult"),
            .androidId = JsonField<std::string>(info, "androidId"),
            .brandName = JsonField<std::string>(info, "brandName"),
            .imei = JsonField<std::string>(info, "imei"),
            .manufacturerName = JsonField<std::string>(info, "manufacturerName"),
            .modelName = JsonField<std::string>(info, "modelName"),
            .phoneModel = JsonField<std::string>(info, "phoneModel"),
            .serial = JsonField<std::string>(info, "serial"),
            .wifiMac = JsonField<std::string>(info, "wifiMac")};
}

} // namespace

std::optional<PadDevicePhoneInfo> PadDevicePhoneInfo::Parse(const Json::Value& response) {
    PadDevicePhoneInfo info;
    if (!response.isObject() || !base::ReadJson(response, info))
        return std::nullopt;
    return info;
}

std::optional<MobileModelList> MobileModelList::Parse(const Json::Value& response) {
    if (!response.isArray())
        return std::nullopt;
    MobileModelList list;
    for (const Json::Value& entry : response) {
        if (std::optional<MobileModeInfo> brand = ReadBrand(entry))
            list.brands.push_back(std::move(*brand));
    }
    return list;
}

std::optional<RenewReply> RenewReply::Parse(const Json::Value& response) {
    if (!response.isArray())
        return std::nullopt;
    RenewReply reply;
    for (const Json::Value& entry : response) {
        if (!entry.isObject())
            continue;
        NewDeviceData& result = reply.results.emplace_back(ReadResult(entry));
        if (result.renewStatus == kNoteworthy) {
            reply.hasNoteworthy = true;
            reply.message = result.renewResult;
        } else if (!reply.hasNoteworthy && reply.message.empty()) {
            reply.message = result.renewResult;
        }
    }
    return reply;
}

namespace api {

Request<PadDevicePhoneInfo> RequestPhoneInfo(int padId) {
    return Request<PadDevicePhoneInfo>(endpoint::kPhoneInfo).Param("padId", padId).OnPool(ServicePool::Second);
}

Request<MobileModelList> RequestMobileModelList() {
    return Request<MobileModelList>(endpoint::kMobileModelList).OnPool(ServicePool::Second);
}

Request<RenewReply> RequestRenewPadInfo(const std::string& padIds, const std::string& infoCodes,
                                        const ChosenModel& model) {
    Request<RenewReply> request(endpoint::kRenewPadInfo);
    request.Require(!padIds.empty() && !infoCodes.empty())
        .Param("padIds", padIds)
        .Param("infoCodes", infoCodes)
        .Param("reboot", "1")
        .Timeout(kRenewTimeout);
    if (!model.brandName.empty() || !model.modelName.empty())
        request.Param("brandName", model.brandName)
            .Param("modelName", model.modelName)
            .Param("manufacturerName", model.manufacturerName);
    return request;
}

Request<RenewReply> RequestBatchUpdatePadInfo(const std::string& infoData) {
    return Request<RenewReply>(endpoint::kBatchUpdatePadInfo)
        .Require(!infoData.empty())
        .Param("infoData", infoData)
        .OnPool(ServicePool::Second);
}

} // namespace api
