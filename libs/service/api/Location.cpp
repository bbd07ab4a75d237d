#include "service/api/Location.h"

#include "base/Regedit.h"
#include "base/SysInfo.h"
#include "service/DataManager.h"
#include "service/Endpoints.h"
#include "service/Interface.h"

namespace {

// Favourites change through an older form, which names the client in full and is given the token besides.
template <class T>
Request<T> ChangeRequest(const Endpoint& endpoint, const std::string& alias) {
    return Request<T>(endpoint)
        .Param("accessToken", CDataManager::instance().GetUserInfo().accessToken)
        .Param("v", util::Interface::GetVersion())
        .Param("sysVersion", util::CSysInfo::GetOSName())
        .Param("platform", util::Interface::kPlatform)
        .Param("clientId", util::Interface::kClientId)
        .Param("channelCode", util::regedit::GetInstallChannel().id)
        .Param("alias", alias)
        .Timeout(std::chrono::seconds(6));
}

} // namespace

namespace api {

Request<LbsCollectList> RequestLbsCollects() {
    return Request<LbsCollectList>(endpoint::kFindLbsCollect)
        .Param("pageNo", "0")
        .Param("pageSize", "100")
        .Param("userId", CDataManager::instance().GetUserInfo().userId)
        .Store([](const LbsCollectList& favourites) { CDataManager::instance().Data()->favourites = favourites.list; });
}

Request<SavedLbsCollect> RequestSaveLbsCollect(const std::string& longitude, const std::string& latitude,
                                               const std::string& alias) {
    return ChangeRequest<SavedLbsCollect>(endpoint::kSaveLbsCollect, alias)
        .Param("longitude", longitude)
        .Param("latitude", latitude);
}

Request<LbsCollectChange> RequestRenameLbsCollect(const std::string& collectId, const std::string& alias) {
    return ChangeRequest<LbsCollectChange>(endpoint::kUpdateLbsCollect, alias).Param("collectId", collectId);
}

Request<LbsCollectChange> RequestDeleteLbsCollect(const std::string& collectId) {
    return ChangeRequest<LbsCollectChange>(endpoint::kDelLbsCollect, {}).Param("collectId", collectId);
}

} // namespace api
