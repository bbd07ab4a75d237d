// The user's gifts from the service: coupons and gift activation codes, each unused, used or expired. Any thread.
#pragma once

#include "service/Request.h"

struct GiftCoupInfo {
    std::string couponCode;
    // What the coupon can be used for.
    std::string couponCondition;
    // Its value with the unit: "50元", "8折".
    std::string couponMoney;
    std::string couponName;
    int couponStatus = 0;
    int couponType = 0;
    // Milliseconds since 1970.
    int64_t endTime = 0;
    int64_t startTime = 0;

    void Fields(auto& field) {
        field("couponCode", couponCode);
        field("couponCondition", couponCondition);
        field("couponMoney", couponMoney);
        field("couponName", couponName);
        field("couponStatus", couponStatus);
        field("couponType", couponType);
        field("endTime", endTime);
        field("startTime", startTime);
    }
};

struct GiftActivationInfo {
    std::string activationCode;
    std::string activationName;
    int activationStatus = 0;
    // Milliseconds since 1970.
    int64_t endTime = 0;
    int64_t startTime = 0;

    void Fields(auto& field) {
        field("activationCode", activationCode);
        field("activationName", activationName);
        field("activationStatus", activationStatus);
        field("endTime", endTime);
        field("startTime", startTime);
    }
};

// One page of the gifts of one state.
struct GiftPage {
    // The number of the service's last page: "nextCursor" when it is a number, else 1.
    int lastPage = 1;
    std::vector<GiftCoupInfo> coupons;
    std::vector<GiftActivationInfo> codes;

    static std::optional<GiftPage> Parse(const Json::Value& response);
};

// The service's numbers.
enum class GiftKind { Codes = 1, Coupons = 2 };
enum class GiftState { Used = 1, Unused = 2, Expired = 3 };

namespace api {

constexpr int kGiftPageSize = 200;

// Pages count from 1.
Request<GiftPage> RequestGifts(GiftKind kind, GiftState state, int pageNum);

} // namespace api
