// The requests of buying, of redeeming activation codes and of the order records, with their replies. Any thread.
#pragma once

#include "service/Request.h"
#include "service/api/PadRecords.h"

struct OrderItemInfo {
    int orderStatus = 0;
    std::string acceleratorName;
    std::string orderStatusName;
    std::string padCode;
    std::string padName;

    void Fields(auto& field) {
        field("orderStatus", orderStatus);
        field("acceleratorName", acceleratorName);
        field("orderStatusName", orderStatusName);
        field("padCode", padCode);
        field("padName", padName);
    }
};

struct OrderInfo {
    // Milliseconds since 1970.
    int64_t orderTime = 0;
    // Cents.
    int64_t orderPrice = 0;
    int goodsSum = 0;
    int orderStatus = 0;
    // Of speed-up packages.
    int goodsSumAcc = 0;
    std::string orderId;
    std::string orderStatusName;
    std::string goodsName;
    // The devices, and the speed-up packages.
    std::vector<OrderItemInfo> orderItems;
    std::vector<OrderItemInfo> orderItemsAcc;

    void Fields(auto& field) {
        field("orderTime", orderTime);
        field("orderPrice", orderPrice);
        field("goodsSum", goodsSum);
        field("orderStatus", orderStatus);
        field("goodsSumAcc", goodsSumAcc);
        field("orderId", orderId);
        field("orderStatusName", orderStatusName);
        field("goodsName", goodsName);
        field("orderItems", orderItems);
        field("orderItemsAcc", orderItemsAcc);
    }
};

// One page of orders.
struct OrderListInfo {
    bool hasNext = false;
    int64_t nextCursor = 0;
    std::vector<OrderInfo> orders;

    void Fields(auto& field) {
        field("hasNext", hasNext);
        field("nextCursor", nextCursor);
        field("orders", orders);
    }
};

// What a coupon may buy.
struct CouponGoods {
    int goodsId = 0;
    std::string goodsType;
    std::string padType;

    void Fields(auto& field) {
        field("goodsId", goodsId);
        field("goodsType", goodsType);
        field("padType", padType);
    }
};

// A coupon of the gift box.
struct GiftBoxCoupon {
    // A coupon of this scene renews a device; any other buys a new one.
    static constexpr int kRenewScene = 4;

    int couponId = 0;
    int64_t couponEndTime = 0;
    // Cents.
    int64_t mosFavorableMoney = 0;
    std::string couponName;
    int usageScene = 0;
    std::vector<CouponGoods> supportGoods;

    void Fields(auto& field) {
        field("couponId", couponId);
        field("couponEndTime", couponEndTime);
        field("mosFavorableMoney", mosFavorableMoney);
        field("couponName", couponName);
        field("usageScene", usageScene);
        field("supportGoods", supportGoods);
    }
};

// The gift box that the service offers after a login.
struct BuyBoxActivityData {
    bool popped = false;
    // "strategys" and "couponList" as JSON text, as the cashier and the statistics take them.
    std::string strategyJson;
    std::string couponListJson;
    int activityId = 0;
    std::string openedTreasureTitle;
    std::vector<GiftBoxCoupon> coupons;

    static std::optional<BuyBoxActivityData> Parse(const Json::Value& response);
};

// A device that a coupon can renew.
struct SimplePadInfo {
    int padId = 0;
    int userPadId = 0;
    std::string padCode;
    std::string padName;
    std::string padType;

    void Fields(auto& field) {
        field("padId", padId);
        field("userPadId", userPadId);
        field("padCode", padCode);
        field("padName", padName);
        field("padType", padType);
    }
};

// What the service said of one activation code.
struct CodeOutcome {
    std::string activationCode;
    std::string activationMsg;

    void Fields(auto& field) {
        field("activationCode", activationCode);
        field("activationMsg", activationMsg);
    }
};

// The reply to a batch of activation codes. A reply without "response" still arrives, so that its message is shown.
struct ActivationResult {
    bool answered = false;
    // False unless both lists came as arrays.
    bool listed = false;
    std::vector<CodeOutcome> activateSuccess;
    std::vector<CodeOutcome> activateFailed;

    static std::optional<ActivationResult> Parse(const Json::Value& response);
};

namespace api {

// The service wants a picture code with the next batch, or a new one.
constexpr int kPictureCodeWanted = 1102007;
constexpr int kPictureCodeWrong = 1102057;
constexpr int kActivationPictureType = 11;

enum class ActivationType { AddPads = 1, Renew = 2 };

struct ActivationBatch {
    ActivationType type = ActivationType::AddPads;
    std::vector<std::string> codes;
    // Renewals only, one for each code.
    std::vector<std::string> userPadIds;
    // Adding only.
    int groupId = 0;
    // Empty when the service asked for none.
    std::string pictureCode;
};

Request<ActivationResult> RequestActivatePad(const ActivationBatch& batch);
Request<Picture> RequestActivationPictureCode();

// The user's devices of one grade, for renewals; the device store keeps its own list.
Request<PadPage> RequestGradePads(const std::string& padType, const std::string& padGrades);

Request<BuyBoxActivityData> RequestTreasureActivityInfo();
Request<std::vector<std::string>> RequestTreasureAwardBroadcast();
Request<> RequestPopRecord(int activityId);
Request<std::vector<SimplePadInfo>> RequestFindSimplePadList(const CouponGoods& goods);

// `bizTypes` empty: the orders of devices.
Request<OrderListInfo> RequestFindOrders(int64_t cursor, const std::string& bizTypes = {});

// Its code and message are all that the reply says.
Request<> RequestReceiveFreeAccelerator();

} // namespace api
