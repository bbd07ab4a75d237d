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
    // Empty when the reply does not name its order; AboutOrder then gives the one asked after.
    std::string orderId;
    // 1 paid, 2 failed; others are still open.
    int orderPayStatus = 0;

    static std::optional<OrderPayStatus> Parse(const Json::Value& response);
    void AboutOrder(const std::string& asked) {
        if (orderId.empty())
            orderId = asked;
    }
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

// One device's auto-renewal contract. Money in fen, times in milliseconds.
struct RenewalGoodsInfo {
    int firstChargeGoodsFlag = 0;
    int64_t discountAmount = 0;
    int64_t nextRenewalPrice = 0;
    // 1 while the contract holds.
    int status = 0;
    // 0 Alipay, 2 WeChat, 5 Baidu's wallet.
    int payType = 0;
    int64_t padExpireTime = 0;
    std::string leftTime;
    std::string code;
    std::string id;
    std::string goodsName;
    std::string nextRenewalPriceString;
    std::string nextRenewalTime;
    std::string payMode;
    std::string padId;
    std::string padName;
    std::string padGrade;
    std::string padCode;
    std::string padType;
    std::string contractPadCode;
    std::string contractNum;

    void Fields(auto& field) {
        field("firstChargeGoodsFlag", firstChargeGoodsFlag);
        field("discountAmount", discountAmount);
        field("nextRenewalPrice", nextRenewalPrice);
        field("status", status);
        field("payType", payType);
        field("padExpireTime", padExpireTime);
        field("leftTime", leftTime);
        field("code", code);
        field("id", id);
        field("goodsName", goodsName);
        field("nextRenewalPriceString", nextRenewalPriceString);
        field("nextRenewalTime", nextRenewalTime);
        field("payMode", payMode);
        field("padId", padId);
        field("padName", padName);
        field("padGrade", padGrade);
        field("padCode", padCode);
        field("padType", padType);
        field("contractPadCode", contractPadCode);
        field("contractNum", contractNum);
    }
};

struct RenewalGoodsInfoList {
    std::vector<RenewalGoodsInfo> contracts;

    static std::optional<RenewalGoodsInfoList> Parse(const Json::Value& response);
};

// What switching a contract on or off led to.
struct RenewalGoodsAction {
    bool needSignup = true;
    std::string message;
    // The text of the QR code that signs the contract.
    std::string signupInfo;

    void Fields(auto& field) {
        field("needSignup", needSignup);
        field("message", message);
        field("signupInfo", signupInfo);
    }
};

namespace api {

Request<RenewalGoodsInfoList> RequestContractPads();
// `cancel` ends the contract; otherwise it is switched on, which may need signing.
Request<RenewalGoodsAction> RequestContractPadOperation(const std::string& contractId, bool cancel);

} // namespace api
