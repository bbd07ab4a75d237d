// The records of device grants: a device that one account lets another use, named or through a code. Plain values;
// any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the service calls the two ways.
enum class GrantMode { None = 0, ToAccount = 1, ByCode = 2 };

struct GrantAccountInfo {
    std::string account;
    // Milliseconds since 1970.
    int64_t expireTime = 0;
    // 1: the user granted it, 2: it was granted to the user.
    int grantPadType = 0;

    void Fields(auto& field) {
        field("account", account);
        field("expireTime", expireTime);
        field("grantPadType", grantPadType);
    }
};

struct GrantCodeInfo {
    // 1 once the code has been redeemed.
    int usingState = 0;
    int grantCodeStatus = 0;
    std::string code;
    int64_t expireTime = 0;

    void Fields(auto& field) {
        field("usingState", usingState);
        field("grantCodeStatus", grantCodeStatus);
        field("code", code);
        field("expireTime", expireTime);
    }
};

struct GrantDetail {
    // 1 controls, anything else only watches.
    int grantOperate = 0;
    int grantMode = 0;
    // Sent back unchanged to cancel.
    int grantRelationType = 0;
    GrantAccountInfo grantInfo;
    GrantCodeInfo grantCode;

    GrantMode Mode() const {
        return grantMode == 1 ? GrantMode::ToAccount : grantMode == 2 ? GrantMode::ByCode : GrantMode::None;
    }
    // When the grant ends, by its way.
    int64_t ExpireTime() const { return Mode() == GrantMode::ByCode ? grantCode.expireTime : grantInfo.expireTime; }

    void Fields(auto& field) {
        field("grantOperate", grantOperate);
        field("grantMode", grantMode);
        field("grantRelationType", grantRelationType);
        field("grantInfo", grantInfo);
        field("grantCode", grantCode);
    }
};

struct GrantPadInfo {
    std::string padCode;
    int userPadId = 0;
    std::string userPadName;
    int64_t expireTime = 0;
    GrantDetail grant;

    void Fields(auto& field) {
        field("padCode", padCode);
        field("userPadId", userPadId);
        field("userPadName", userPadName);
        field("expireTime", expireTime);
        field("grant", grant);
    }
};

struct GrantList {
    std::vector<GrantPadInfo> grantList;

    void Fields(auto& field) { field("grantList", grantList); }
};
