// The requests that make an account, recover it, give it a phone number and list the computers that it is used on.
#pragma once

#include "service/api/Login.h"

// What api::RequestPictureCode asks a picture for.
namespace picture_type {

constexpr int kAccount = 5;
constexpr int kBindAtLogin = 7;
constexpr int kBindLater = 18;

} // namespace picture_type

struct LoginDeviceInfo {
    std::string machineName;
    std::string machineUnique;
    // Of the last login: milliseconds since 1970, in decimal.
    std::string modifyTime;
    int lastLoginType = 0;

    void Fields(auto& field) {
        field("machineName", machineName);
        field("machineUnique", machineUnique);
        field("modifyTime", modifyTime);
        field("lastLoginType", lastLoginType);
    }
};

namespace api {

Request<> RequestSignUp(const std::string& phone, const std::string& smsCode, const std::string& password);
Request<> RequestResetPassword(const std::string& phone, const std::string& smsCode, const std::string& password);

// For a new user, who also chooses a password, and for an older one. Both put the number into the user record.
Request<> RequestBindMobilePhone(const std::string& phone, const std::string& smsCode, const std::string& password);
Request<> RequestBindRealNamePhone(const std::string& phone, const std::string& smsCode);

// The picture that comes before the SMS code for a new computer.
Request<Picture> RequestDevicePictureCode();
// Pages count from 1.
Request<std::vector<LoginDeviceInfo>> RequestLoginDeviceList(int page, int pageSize);
Request<> RequestRemoveLoginDevice(const std::string& machineUnique);

} // namespace api
