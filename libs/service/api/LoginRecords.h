// The records in which the service answers a login. No Win32, no stores; any thread.
#pragma once

#include <cstdint>
#include <string>

struct AutoCodeInfo {
    std::string authCode;
    int64_t expiresIn = 0;
    // Good for one login.
    std::string signKey;
    int64_t userId = 0;

    void Fields(auto& field) {
        field("authCode", authCode);
        field("expiresIn", expiresIn);
        field("signKey", signKey);
        field("userId", userId);
    }
};

struct CheckLoginInfo {
    int64_t userId = 0;
    std::string sessionId;
    std::string accessToken;
    std::string refreshToken;
    std::string mobilePhone;
    // Logs this user in again without a password or an SMS code.
    std::string opid;

    void Fields(auto& field) {
        field("userId", userId);
        field("sessionId", sessionId);
        field("accessToken", accessToken);
        field("refreshToken", refreshToken);
        field("mobilePhone", mobilePhone);
        field("opid", opid);
    }
    bool IsValid() const { return userId > 0 && !sessionId.empty(); }
};

struct BindPhoneRemind {
    bool remindFlag = false;
    bool doneFlag = false;
    bool isNewUser = false;

    void Fields(auto& field) {
        field("remindFlag", remindFlag);
        field("doneFlag", doneFlag);
        field("isNewUser", isNewUser);
    }
};
