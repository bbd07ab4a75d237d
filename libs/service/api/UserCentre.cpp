#include "service/api/UserCentre.h"

#include "base/SysInfo.h"
#include "service/DataManager.h"
#include "service/Endpoints.h"

namespace api {
namespace {

constexpr char kUnbound[] = "";

// The older forms ask for the session by name, also in a query.
template <class T = NoData>
Request<T> WithSession(const Endpoint& endpoint) {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    return Request<T>(endpoint).Param("userId", user.userId).Param("sessionId", user.sessionId);
}

void StoreEmail(const std::string& email) {
    CDataManager::instance().UpdateUserInfo([&](UserInfo& user) { user.userEmail = email; });
}

Request<> RebindStep(const std::string& before, const std::string& smsCode, const char* status) {
    return Request<>(endpoint::kRebindPhone)
        .Param("beforeMobilePhone", before)
        .Param("mobileCode", smsCode)
        .Param("rebindStatus", status)
        .Param("uuid", util::CSysInfo::instance().GetUuid());
}

} // namespace

Request<> RequestUpdateUserData(const ProfileChange& change) {
    Request<> request(endpoint::kUpdateUserData);
    request.Param("source", "win")
        .Param("nickName", change.nickName)
        .Store([nickName = change.nickName](const NoData&) {
            CDataManager::instance().UpdateUserInfo([&](UserInfo& user) { user.nickName = nickName; });
        });
    if (change.picture) {
        request.Require(change.picture->size() <= kMaxHeadPictureBytes, kHeadPictureTooLarge)
            .Require(!change.picture->empty(), "不能上传空文件!")
            .File("imageFile", *change.picture, change.pictureName);
    }
    return request;
}

Request<> RequestUpdatePassword(const std::string& oldPassword, const std::string& newPassword) {
    return Request<>(endpoint::kUpdatePassword).Param("originalPassword", oldPassword).Param("password", newPassword);
}

Request<> RequestSupplementPassword(const std::string& password) {
    return Request<>(endpoint::kSupplementPassword).Param("password", password).Store([](const NoData&) {
        CDataManager::instance().UpdateUserInfo([](UserInfo& user) { user.passwordNotExist = false; });
    });
}

Request<> RequestBindEmailCode(const std::string& email, const std::string& pictureCode) {
    return WithSession(endpoint::kBindEmailCode)
        .Param("userEmail", email)
        .Param("validCode", pictureCode)
        .Param("uuid", util::CSysInfo::instance().GetUuid());
}

Request<> RequestBindEmail(const std::string& email, const std::string& mailCode) {
    return WithSession(endpoint::kBindEmail).Param("userEmail", email).Param("code", mailCode).Store([email](auto&) {
        StoreEmail(email);
    });
}

Request<> RequestUnbindEmailCode(const std::string& pictureCode) {
    return Request<>(endpoint::kUnbindEmailCode)
        .Param("userEmail", CDataManager::instance().GetUserInfo().userEmail)
        .Param("validCode", pictureCode);
}

Request<> RequestUnbindEmail(const std::string& code) {
    return Request<>(endpoint::kUnbindEmail).Param("validCode", code).Store([](const NoData&) {
        StoreEmail(kUnbound);
    });
}

Request<> RequestCheckRebindPhone() {
    return Request<>(endpoint::kCheckRebindPhone);
}

Request<> RequestVerifyCurrentPhone(const std::string& phone, const std::string& smsCode) {
    return RebindStep(phone, smsCode, "0");
}

Request<> RequestRebindPhone(const std::string& newPhone, const std::string& smsCode) {
    return RebindStep(CDataManager::instance().GetUserInfo().userMobilePhone, smsCode, "1")
        .Param("afterMobilePhone", newPhone);
}

} // namespace api
