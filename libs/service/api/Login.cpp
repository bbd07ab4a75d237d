#include "service/api/Login.h"

#include "base/Crypto.h"
#include "base/SysInfo.h"
#include "service/DataManager.h"
#include "service/Endpoints.h"

namespace api {
namespace {

constexpr std::chrono::seconds kLoginTimeout{15};

std::string InstallUuid() {
    return util::CSysInfo::instance().GetUuid();
}

Request<CheckLoginInfo> LoginRequest(const Endpoint& endpoint, const std::string& userName,
                                     const std::string& pictureCode = {}) {
    Request<CheckLoginInfo> request(endpoint);
    request.Param("uuid", InstallUuid())
        .Param("mac", util::CSysInfo::GetMac())
        .Param("padUnique", InstallUuid())
        .Param("machineName", util::CSysInfo::GetBiosSystemFamily())
        .Param("userName", userName)
        .Timeout(kLoginTimeout)
        // The user waits for it, while the start's own requests may still hold the general pool.
        .OnPool(ServicePool::Second);
    if (!pictureCode.empty())
        request.Param("validCode", pictureCode);
    return request;
}

} // namespace

std::string MakePasswordDigest(int64_t userId, const std::string& password) {
    return util::algorithm::CalcStringMD5(std::to_string(userId) + "##" + password);
}

std::string SignPasswordDigest(const std::string& digest, const std::string& signKey) {
    return util::algorithm::CalcStringMD5(digest + signKey);
}

void StoreLogin(const CheckLoginInfo& login, const std::string& account) {
    CDataManager::instance().UpdateUserInfo([&](UserInfo& user) {
        user = {.userId = login.userId,
                .userMobilePhone = login.mobilePhone,
                .sessionId = login.sessionId,
                .accessToken = login.accessToken,
                .refreshToken = login.refreshToken,
                .account = account};
    });
}

Request<AutoCodeInfo> RequestAuthCode(const std::string& userName) {
    // The first step of the login, which the user waits for as for the login itself.
    return Request<AutoCodeInfo>(endpoint::kAuthCode)
        .Param("userName", userName)
        .Timeout(kLoginTimeout)
        .OnPool(ServicePool::Second);
}

Request<CheckLoginInfo> RequestPasswordLogin(const std::string& userName, const std::string& signPwd,
                                             const LoginCodes& codes) {
    return LoginRequest(endpoint::kCheckLogin, userName, codes.pictureCode)
        .Param("signPwd", signPwd)
        .Param("smsCode", codes.deviceCode);
}

Request<CheckLoginInfo> RequestSmsLogin(const std::string& phone, const std::string& smsCode,
                                        const std::string& pictureCode) {
    return LoginRequest(endpoint::kCheckLogin, phone, pictureCode)
        .Param("registerLoginSmsCode", smsCode)
        .Param("checkLoginType", "2")
        .Param("autoRegister", "1");
}

Request<CheckLoginInfo> RequestAutoLogin(const std::string& userName, const std::string& opid) {
    return LoginRequest(endpoint::kCheckLogin, userName)
        .Param("isAuto", "1")
        .Param("opid", opid)
        .Param("checkLoginType", "1")
        .Param("autoRegister", "0")
        .Param("mode", "com");
}

Request<CheckLoginInfo> RequestThirdAutoLogin(const std::string& userName, const std::string& opid, LoginKind kind) {
    return LoginRequest(endpoint::kThirdLogin, userName)
        .Param("isAuto", "1")
        .Param("opid", opid)
        .Param("thirdType", static_cast<int>(kind));
}

Request<BindPhoneRemind> RequestBindPhoneRemind() {
    return Request<BindPhoneRemind>(endpoint::kBindPhoneRemind)
        .Store([](const BindPhoneRemind& reply) {
            CDataManager::instance().UpdateUserInfo([&](UserInfo& user) {
                user.needBindPhone = reply.remindFlag && reply.isNewUser;
                user.remindBindPhone = reply.remindFlag && !reply.isNewUser;
                user.forceBindPhone = user.remindBindPhone && reply.doneFlag;
            });
        })
        // The last step of the login.
        .Timeout(kLoginTimeout)
        .OnPool(ServicePool::Second);
}

Request<Picture> RequestAccountPictureCode() {
    return Request<Picture>(endpoint::kLoginImage).Param("uuid", InstallUuid()).Tag("loginImage");
}

Request<Picture> RequestPhonePictureCode() {
    constexpr int kPhoneLoginType = 17;
    return RequestPictureCode(kPhoneLoginType).Tag("LoginByPhone");
}

Request<Picture> RequestPictureCode(int type) {
    return Request<Picture>(endpoint::kImageCode).Param("uuid", InstallUuid()).Param("type", type);
}

Request<> RequestSmsVerifyCode(const std::string& scene, const std::string& phone, const std::string& pictureCode) {
    return Request<>(endpoint::kSmsSend)
        .Param("mobilePhone", phone)
        .Param("verificationCode", pictureCode)
        .Param("smsBusinessCode", scene)
        .Param("verifyCodeStyle", "1")
        .Param("sendType", "1")
        .Param("uuid", InstallUuid())
        .Tag(scene)
        .OnPool(ServicePool::Second);
}

} // namespace api
