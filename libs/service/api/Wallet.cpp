#include "service/api/Wallet.h"

#include "base/Version.h"
#include "service/Endpoints.h"

namespace {

// Every element must be a T, or the whole list is refused.
template <class T>
std::optional<std::vector<T>> ReadAll(const Json::Value& list) {
    if (!list.isArray())
        return std::nullopt;
    std::vector<T> read;
    for (const Json::Value& element : list) {
        T item{};
        if (!element.isObject() || !base::ReadJson(element, item))
            return std::nullopt;
        read.push_back(std::move(item));
    }
    return read;
}

} // namespace

std::optional<WalletGoodsList> WalletGoodsList::Parse(const Json::Value& response) {
    auto goods = ReadAll<WalletGoodsItem>(base::JsonMember(response, "walletGoodsList"));
    return goods ? std::optional(WalletGoodsList{std::move(*goods)}) : std::nullopt;
}

std::optional<PayModeList> PayModeList::Parse(const Json::Value& response) {
    auto modes = ReadAll<PayModeItem>(response);
    return modes ? std::optional(PayModeList{std::move(*modes)}) : std::nullopt;
}

std::optional<PayChargeInfo> PayChargeInfo::Parse(const Json::Value& response) {
    const Json::Value& payInfo = base::JsonMember(response, "payInfo");
    PayChargeInfo info;
    info.paymentId = base::JsonField<std::string>(response, "paymentId");
    info.times = base::JsonField<int64_t>(response, "times");
    if (payInfo.isString())
        info.form = payInfo.asString();
    else
        info.codeUrl = base::JsonField<std::string>(payInfo, "code_url");
    if (info.paymentId.empty() || (info.form.empty() && info.codeUrl.empty()))
        return std::nullopt;
    return info;
}

std::optional<OrderPayStatus> OrderPayStatus::Parse(const Json::Value& response) {
    const Json::Value& status = base::JsonMember(response, "orderPayStatus");
    if (!status.isInt())
        return std::nullopt;
    return OrderPayStatus{base::JsonField<std::string>(response, "orderId"), status.asInt()};
}

std::optional<PayRecordList> PayRecordList::Parse(const Json::Value& response) {
    const Json::Value& list = base::JsonMember(response, "walletRecords");
    if (!list.isArray())
        return std::nullopt;
    PayRecordList records;
    for (const Json::Value& element : list) {
        if (PayRecordItem item; !element.isNull() && base::ReadJson(element, item))
            records.walletRecords.push_back(std::move(item));
    }
    return records;
}

namespace api {

Request<WalletGoodsList> RequestWalletGoods() {
    return Request<WalletGoodsList>(endpoint::kWalletGoods).Param("pageSize", "500");
}

Request<PayModeList> RequestPayModes() {
    return Request<PayModeList>(endpoint::kPayModes)
        .Param("photoSize", "480")
        .Param("osType", "pc")
        .Param("isPayWallet", "1")
        .Param("platformCode", "WIN")
        .Param("clientId", "100000001")
        .Param("v", base::kVersion);
}

Request<PayChargeInfo> RequestPayGateway(const TopUpOrder& order) {
    Request<PayChargeInfo> request(endpoint::kPayGateway);
    if (order.goodsId)
        request.Param("goodsId", *order.goodsId);
    return request.Require(order.amount > 0)
        .Param("clientPrice", order.amount)
        .Param("rechargeAmount", order.amount)
        .Param("payModeCode", order.payModeCode)
        .Param("source", "com.tessarune.app")
        .Param("contractPay", "0")
        .Param("orderType", "0")
        .Param("upGradeType", "0")
        .Param("goodsNum", "1")
        .Param("bizType", "2")
        .Param("businessCode", "PAY0000001");
}

Request<OrderPayStatus> RequestOrderQuery(const std::string& orderId) {
    return Request<OrderPayStatus>(endpoint::kOrderQuery).Param("orderId", orderId).Param("os", "pc");
}

Request<PayRecordList> RequestWalletRecords() {
    return Request<PayRecordList>(endpoint::kWalletRecords).Param("pageSize", "500");
}

} // namespace api

std::optional<RenewalGoodsInfoList> RenewalGoodsInfoList::Parse(const Json::Value& response) {
    RenewalGoodsInfoList list;
    if (!response.isArray() || !base::ReadJson(response, list.contracts))
        return std::nullopt;
    return list;
}

namespace api {

Request<RenewalGoodsInfoList> RequestContractPads() {
    return Request<RenewalGoodsInfoList>(endpoint::kContractPads).Param("mode", "com");
}

Request<RenewalGoodsAction> RequestContractPadOperation(const std::string& contractId, bool cancel) {
    return Request<RenewalGoodsAction>(endpoint::kContractPadOperation)
        .Require(!contractId.empty(), "设备ID为空")
        .Param("mode", "com")
        .Param("contractPadId", contractId)
        .Param("action", cancel ? "cancel" : "activate");
}

} // namespace api
