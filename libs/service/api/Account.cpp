/*
 * Builds the account requests and hands them back for the caller to run. Those that sign up, reset
 * a password, bind a phone or fetch the device picture start from FromThisInstallation, which adds
 * this computer's uuid; the device list and the removal go without it. The two binding requests
 * also share a step that updates the user record.
 */
#include "service/api/Account.h"

#include "base/SysInfo.h"
#include "service/DataManager.h"
#include "service/Endpoints.h"

namespace api {
namespace {

template <class T = NoData>
Request<T> FromThisInstallation(const Endpoint& endpoint) {
    return Request<T>(endpoint).Param("uuid", util::CSysInfo::instance().GetUuid());
}

// Both ways of binding must leave the same record: the number set and all three bind flags
// cleared, or the user could still be asked to bind. The phone is captured by value because the
// request outlives this call.
Request<> BindingRequest(const Endpoint& endpoint, const std::string& phone) {
    return FromThisInstallation(endpoint).Store([phone](const NoData&) {
        CDataManager::instance().UpdateUserInfo([&](UserInfo& user) {
            user.userMobilePhone = phone;
            user.needBindPhone = user.remindBindPhone = user.forceBindPhone = false;
        });
    });
}

} // namespace

Request<> RequestSignUp(const std::string& phone, const std::string& smsCode, const std::string& password) {
    return FromThisInstallation(endpoint::kSignUp)
        .Param("mobile", phone)
        .Param("mobileCode", smsCode)
        .Param("pwd", password)
        .Param("verificationType", "1")
        .Param("mac", util::CSysInfo::GetMac());
}

Request<> RequestResetPassword(const std::string& phone, const std::string& smsCode, const std::string& password) {
    // One password fills both fields, so a mistyped repeat has to be caught before this call.
    return FromThisInstallation(endpoint::kResetPassword)
        .Param("mobile", phone)
        .Param("mobileCode", smsCode)
        .Param("pwd", password)
        .Param("pwdRepeat", password);
}

Request<> RequestBindMobilePhone(const std::string& phone, const std::string& smsCode, const std::string& password) {
    return BindingRequest(endpoint::kBindMobilePhone, phone)
        .Param("type", "1")
        .Param("mobile", phone)
        .Param("smsCode", smsCode)
        .Param("password", password);
}

// Differs from RequestBindMobilePhone in endpoint and parameter names, and sends no password.
Request<> RequestBindRealNamePhone(const std::string& phone, const std::string& smsCode) {
    return BindingRequest(endpoint::kChangePersonalInfo, phone)
        .Param("realNameMobilePhone", phone)
        .Param("realNameMobileCode", smsCode)
        .OnPool(ServicePool::Second);
}

Request<Picture> RequestDevicePictureCode() {
    return FromThisInstallation<Picture>(endpoint::kDeviceImageCode).Param("type", "12");
}

Request<std::vector<LoginDeviceInfo>> RequestLoginDeviceList(int page, int pageSize) {
    return Request<std::vector<LoginDeviceInfo>>(endpoint::kLoginMachines)
        .Param("pageNo", page)
        .Param("pageSize", pageSize);
}

// Takes the machineUnique of an entry from RequestLoginDeviceList.
Request<> RequestRemoveLoginDevice(const std::string& machineUnique) {
    return Request<>(endpoint::kRemoveLoginMachine).Param("machineUnique", machineUnique);
}

} // namespace api
