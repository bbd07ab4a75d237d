#include "service/api/User.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Path.h"
#include "service/DataManager.h"
#include "service/Endpoints.h"

namespace api {

Request<UserProfile> RequestFindUser() {
    return Request<UserProfile>(endpoint::kFindUser).Store([](const UserProfile& profile) {
        CDataManager::instance().UpdateUserInfo([&](UserInfo& user) {
            user.externalUserId = profile.externalUserId;
            user.imageUrl = profile.imageUrl;
            user.nickName = profile.nickName;
            user.userEmail = profile.userEmail;
            user.userMobilePhone = profile.userMobilePhone;
            user.passwordNotExist = profile.passwordNotExist;
        });
        // The switch-account list shows the profile after the user has left, and belongs to the UI thread.
        CMessageWindow::instance().PostTask(base::LifetimeToken::Forever(), [] {
            CDataManager& store = CDataManager::instance();
            store.Accounts().UpdateLoginAccount(store.GetUserInfo());
        });
    });
}

Request<Picture> RequestUserHeadImage() {
    const std::string url = CDataManager::instance().GetUserInfo().imageUrl;
    return Request<Picture>(endpoint::kUserHeadImage)
        .Require(!url.empty())
        .Url(url)
        .OnPool(ServicePool::Background)
        .Store([](const Picture& picture) {
            if (!base::WriteFileSafe(util::Path::GetUserHeadPath(), picture.bytes))
                TS_LOG_ERROR("cannot save the user's picture");
        });
}

} // namespace api
