// The requests behind the reminders after a login: agreements read, devices about to expire, orders put away.
#pragma once

#include "service/Request.h"

// One kind of device among those about to expire.
struct ExpirePadInfo {
    int expirePadNum = 0;
    int goodsType = 0;
    int padBigType = 0;
    // False for the entry that stands for all iPhone devices.
    bool android = true;
    std::string padGrade;
    std::string padGradeName;
    std::string padCode;

    void Fields(auto& field) {
        field("expirePadNum", expirePadNum);
        field("goodsType", goodsType);
        field("padBigType", padBigType);
        field("padGrade", padGrade);
        field("padGradeName", padGradeName);
        field("padCode", padCode);
    }
};

struct PadExpireData {
    // -1 until a reply has filled it.
    int padNum = -1;
    int surplusHours = 0;
    // Only kinds with devices in them.
    std::vector<ExpirePadInfo> list;

    static std::optional<PadExpireData> Parse(const Json::Value& response);
};

namespace api {

// Marks the agreement notices as read.
Request<> RequestUpdateMsgStatus(const std::vector<int>& messageIds);
Request<PadExpireData> RequestExpiringSoonPads();
Request<> RequestDeleteOrders(const std::vector<std::string>& orderIds, bool all);

} // namespace api
