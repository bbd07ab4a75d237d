#include "service/api/Member.h"

#include "base/SysInfo.h"
#include "service/DataManager.h"
#include "service/Endpoints.h"
#include "telemetry/Report.h"

namespace api {

Request<UserAssets> RequestFindUserAssets() {
    return Request<UserAssets>(endpoint::kFindUserAssets).Store([](const UserAssets& assets) {
        CDataManager::instance().Data()->assets = assets;
        if (util::CSysInfo::instance().SetWalletLevel(false, assets.walletAmount))
            util::Report::instance().ReportStatInfo("mywallet_report");
    });
}

Request<WaitingRewards> RequestRbcWaitReceiveList() {
    return Request<WaitingRewards>(endpoint::kRbcWaitReceiveList)
        .Param("remindType", "2")
        .Store([](const WaitingRewards& rewards) {
            CDataManager::instance().Data()->waitingRewardCount = static_cast<int>(rewards.waitReceives.size());
        });
}

Request<SigninInfo> RequestFindSigninTask() {
    return Request<SigninInfo>(endpoint::kFindSigninTask).Store([](const SigninInfo& signin) {
        CDataManager::instance().Data()->signin = signin;
    });
}

Request<std::vector<GoodsInfo>> RequestGoodsList() {
    return Request<std::vector<GoodsInfo>>(endpoint::kGoodsList).Store([](const std::vector<GoodsInfo>& list) {
        std::map<int, std::vector<GoodsInfo>> byType;
        for (const GoodsInfo& goods : list)
            byType[goods.goodsType].push_back(goods);
        CDataManager::instance().Data()->goods = std::move(byType);
    });
}

} // namespace api
