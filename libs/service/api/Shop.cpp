#include "service/api/Shop.h"

#include "base/SysInfo.h"
#include "service/Endpoints.h"
#include "service/api/Login.h"

namespace {

constexpr int kOrderPageSize = 100;
constexpr int kGradePadPageSize = 201;
// No test group is stored, and the service takes an empty list as that.
constexpr char kNoTestGroups[] = "";

std::vector<CodeOutcome> Outcomes(const Json::Value& list) {
    std::vector<CodeOutcome> outcomes;
    base::ReadJson(list, outcomes);
    return outcomes;
}

} // namespace

std::optional<BuyBoxActivityData> BuyBoxActivityData::Parse(const Json::Value& response) {
    if (!response.isObject())
        return std::nullopt;
    BuyBoxActivityData data;
    data.popped = base::JsonField<bool>(response, "popped");
    data.strategyJson = base::WriteJson(response.get("strategys", Json::objectValue));
    const Json::Value& coupons = response["couponList"];
    data.couponListJson = base::WriteJson(coupons.isArray() ? coupons : Json::Value(Json::arrayValue));
    base::ReadJson(coupons, data.coupons);
    const Json::Value& config = response["treasureActivityConfigVo"];
    data.activityId = base::JsonField<int>(config, "activityId");
    data.openedTreasureTitle = base::JsonField<std::string>(config, "openedTreasureTitle");
    return data;
}

std::optional<ActivationResult> ActivationResult::Parse(const Json::Value& response) {
    ActivationResult result;
    result.answered = response.isObject();
    if (!result.answered)
        return result;
    const Json::Value& success = response["activateSuccess"];
    const Json::Value& failed = response["activateFailed"];
    result.listed = success.isArray() && failed.isArray();
    if (result.listed) {
        result.activateSuccess = Outcomes(success);
        result.activateFailed = Outcomes(failed);
    }
    return result;
}

namespace api {

Request<ActivationResult> RequestActivatePad(const ActivationBatch& batch) {
    const bool renew = batch.type == ActivationType::Renew;
    Request<ActivationResult> request(renew ? endpoint::kRenewByCode : endpoint::kActivatePad);
    if (!renew)
        request.Param("groupId", batch.groupId);
    request.Param("activationType", static_cast<int>(batch.type)).ListParam("activationCodes", batch.codes);
    if (renew)
        request.ListParam("userPadIds", batch.userPadIds).Require(batch.userPadIds.size() == batch.codes.size());
    request.Param("uuid", util::CSysInfo::instance().GetUuid());
    if (!batch.pictureCode.empty())
        request.Param("verifyCodeStyle", "1").Param("verificationCode", batch.pictureCode);
    return request;
}

Request<Picture> RequestActivationPictureCode() {
    return RequestPictureCode(kActivationPictureType);
}

Request<PadPage> RequestGradePads(const std::string& padType, const std::string& padGrades) {
    return Request<PadPage>(endpoint::kAllPadList)
        .Param("groupId", -1)
        .Param("pageNo", 1)
        .Param("padType", padType)
        .Param("supportMac", "true")
        .Param("pageSize", kGradePadPageSize)
        .Param("leftOnlineOrderBy", 0)
        .Param("padGrades", padGrades);
}

Request<BuyBoxActivityData> RequestTreasureActivityInfo() {
    return Request<BuyBoxActivityData>(endpoint::kTreasureActivityInfo);
}

Request<std::vector<std::string>> RequestTreasureAwardBroadcast() {
    return Request<std::vector<std::string>>(endpoint::kTreasureAwardBroadcast);
}

Request<> RequestPopRecord(int activityId) {
    return Request<>(endpoint::kPopRecord)
        .Param("businessId", activityId)
        .Param("businessType", "1")
        .Param("businessCode", "open_treasure_chest");
}

Request<std::vector<SimplePadInfo>> RequestFindSimplePadList(const CouponGoods& goods) {
    return Request<std::vector<SimplePadInfo>>(endpoint::kFindSimplePadList)
        .Param("goodsId", goods.goodsId)
        .Param("goodsType", goods.goodsType)
        .Param("padType", goods.padType)
        .Param("filterAutoRenewal", "1")
        .Param("filterBusCodes", "1");
}

Request<OrderListInfo> RequestFindOrders(int64_t cursor, const std::string& bizTypes) {
    Request<OrderListInfo> request(endpoint::kFindOrders);
    request.Param("nextCursor", cursor).Param("pageSize", kOrderPageSize);
    if (!bizTypes.empty())
        request.Param("orderBizTypes", bizTypes);
    return request.Param("abTestGroupIds", kNoTestGroups);
}

Request<> RequestReceiveFreeAccelerator() {
    return Request<>(endpoint::kReceiveFreeAccelerator).Param("abTestGroupIds", kNoTestGroups);
}

} // namespace api
