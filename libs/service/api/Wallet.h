// The requests of the wallet: what a top-up can be, the order and its state, the wallet's movements, and the
// auto-renewal contracts that charge it. Money in fen. Any thread.
#pragma once

#include "service/Request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WalletGoodsItem {
    // 0 for the amount that the user types.
    int goodsId = 0;
    int64_t goodsPrice = 0;
    std::string goodsName;
    std::string goodsPriceShow;

    void Fields(auto& field) {
        field("goodsId", goodsId);
        field("goodsPrice", goodsPrice);
        field("goodsName", goodsName);
        field("goodsPriceShow", goodsPriceShow);
    }
};

struct WalletGoodsList {
    std::vector<WalletGoodsItem> walletGoodsList;

    // Nothing without the list, or with an element that is no offer.
    static std::optional<WalletGoodsList> Parse(const Json::Value& response);
};

struct PayModeItem {
    int payType = -1;
    std::string payModeCode;
    std::string payModeDesc;
    std::string payModeName;
    std::string payModePhoto;
    std::string payTypeName;

    void Fields(auto& field) {
        field("payType", payType);
        field("payModeCode", payModeCode);
        field("payModeDesc", payModeDesc);
        field("payModeName", payModeName);
        field("payModePhoto", payModePhoto);
        field("payTypeName", payTypeName);
    }
};

struct PayModeList {
    std::vector<PayModeItem> modes;

    // Nothing unless the response is an array of modes.
    static std::optional<PayModeList> Parse(const Json::Value& response);
};

// The order that the pay gateway made: a QR code's text, or a provider's form for the browser.
struct PayChargeInfo {
    std::string paymentId;
    std::string codeUrl;
    std::string form;
    // Milliseconds since 1970, by the service's clock.
    int64_t times = 0;

    static std::optional<PayChargeInfo> Parse(const Json::Value& response);
};

struct OrderPayStatus {
    std::string orderId;
    // 1 paid, 2 failed; others are still open.
    int orderPayStatus = 0;

    static std::optional<OrderPayStatus> Parse(const Json::Value& response);
};

struct PayRecordItem {
    // Fen; negative for a payment.
    int64_t changeAmount = 0;
    int recordType = 0;
    // Milliseconds since 1970, as text.
    std::string createTime;
    std::string recordTypeName;

    void Fields(auto& field) {
        field("changeAmount", changeAmount);
        field("recordType", recordType);
        field("createTime", createTime);
        field("recordTypeName", recordTypeName);
    }
};

struct PayRecordList {
    std::vector<PayRecordItem> walletRecords;

    static std::optional<PayRecordList> Parse(const Json::Value& response);
};

// What a top-up order asks for. A typed amount names no goods.
struct TopUpOrder {
    std::optional<int> goodsId;
    int64_t amount = 0;
    std::string payModeCode;
};

namespace api {

Request<WalletGoodsList> RequestWalletGoods();
Request<PayModeList> RequestPayModes();
Request<PayChargeInfo> RequestPayGateway(const TopUpOrder& order);
Request<OrderPayStatus> RequestOrderQuery(const std::string& orderId);
Request<PayRecordList> RequestWalletRecords();

} // namespace api
