// The requests of a login, and the digest that stands for the password.
// None of them changes who is logged in: the caller does that with StoreLogin once it accepts the reply.
#pragma once

#include "service/Request.h"
#include "service/UserInfo.h"
#include "service/api/LoginRecords.h"

// Empty where the service has not asked for one.
struct LoginCodes {
    // The SMS code that confirms a new computer.
    std::string deviceCode;
    std::string pictureCode;
};

namespace api {

// What is saved and signed in place of the password.
std::string MakePasswordDigest(int64_t userId, const std::string& password);
// The value of "signPwd".
std::string SignPasswordDigest(const std::string& digest, const std::string& signKey);

// Makes the reply's user the logged-in one, with nothing left of the former.
void StoreLogin(const CheckLoginInfo& login, const std::string& account);

Request<AutoCodeInfo> RequestAuthCode(const std::string& userName);
Request<CheckLoginInfo> RequestPasswordLogin(const std::string& userName, const std::string& signPwd,
                                             const LoginCodes& codes = {});
// An unknown number is registered.
Request<CheckLoginInfo> RequestSmsLogin(const std::string& phone, const std::string& smsCode,
                                        const std::string& pictureCode = {});
// For a saved phone account, and for a saved outside account.
Request<CheckLoginInfo> RequestAutoLogin(const std::string& userName, const std::string& opid);
Request<CheckLoginInfo> RequestThirdAutoLogin(const std::string& userName, const std::string& opid, LoginKind kind);
// Sets the user's three phone-binding flags.
Request<BindPhoneRemind> RequestBindPhoneRemind();

// Pictures of the code that the user has to copy: for the account tab, the phone tab, and any other form's type.
Request<Picture> RequestAccountPictureCode();
Request<Picture> RequestPhonePictureCode();
Request<Picture> RequestPictureCode(int type);
Request<> RequestSmsVerifyCode(const std::string& scene, const std::string& phone, const std::string& pictureCode);

} // namespace api
