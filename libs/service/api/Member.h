// The requests for the account's assets, rewards and sign-ins, and for the goods on sale. All fill AccountData.
#pragma once

#include "service/MemberData.h"
#include "service/Request.h"

struct WaitReceivesInfo {
    int64_t recordId = 0;
    int64_t giveTime = 0;
    int rbcNum = 0;
    std::string reasons;

    void Fields(auto& field) {
        field("recordId", recordId);
        field("giveTime", giveTime);
        field("rbcNum", rbcNum);
        field("reasons", reasons);
    }
};

struct WaitingRewards {
    std::vector<WaitReceivesInfo> waitReceives;

    void Fields(auto& field) { field("waitReceives", waitReceives); }
};

namespace api {

Request<UserAssets> RequestFindUserAssets();
Request<WaitingRewards> RequestRbcWaitReceiveList();
Request<SigninInfo> RequestFindSigninTask();
Request<std::vector<GoodsInfo>> RequestGoodsList();

} // namespace api
