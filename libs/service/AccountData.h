// What the service has told about the logged-in account, besides the user and the devices.
// It starts empty with every account, so a new member needs no code to reset it.
#pragma once

#include "service/MemberData.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct PadCountInfo {
    int padCount = 0;
    // Those that may be replaced.
    int renewalCount = 0;

    void Fields(auto& field) {
        field("padCount", padCount);
        field("renewalCount", renewalCount);
    }
};

struct PadStatistics {
    int expireCount = 0;
    int faultCount = 0;
    int maintCount = 0;
    int disableCount = 0;
    int onlineCount = 0;
    int accelerateCount = 0;

    void Fields(auto& field) {
        field("expireCount", expireCount);
        field("faultCount", faultCount);
        field("maintCount", maintCount);
        field("disableCount", disableCount);
        field("onlineCount", onlineCount);
        field("accelerateCount", accelerateCount);
    }
};

struct PaasScreenshotToken {
    int padId = 0;
    std::string screenshotToken;
    std::string screenshotUrl;

    void Fields(auto& field) {
        field("padId", padId);
        field("screenshotToken", screenshotToken);
        field("screenshotUrl", screenshotUrl);
    }
};

// One of the user's favourite places.
struct LbsCollect {
    int64_t userId = 0;
    int collectId = 0;
    float longitude = 0;
    float latitude = 0;
    std::string alias;

    void Fields(auto& field) {
        field("userId", userId);
        field("collectId", collectId);
        field("longitude", longitude);
        field("latitude", latitude);
        field("alias", alias);
    }
};

struct AccountData {
    PadCountInfo padCount;
    PadStatistics statistics;
    bool hasGradePads = false;
    std::string maintainNoticeText;
    // Pad codes.
    std::set<std::string> expiringPads;
    std::set<std::string> rebootingPads;
    // JSON text by pad code.
    std::map<std::string, std::string> qualityStrategies;
    // By padId.
    std::map<int, PaasScreenshotToken> screenshotTokens;
    // For the customer-service page.
    std::string kefuAuthCode;
    std::string kefuTicket;
    // In the service's order; replaced whole by each list that arrives.
    std::vector<LbsCollect> favourites;

    UserAssets assets;
    int waitingRewardCount = 0;
    SigninInfo signin;
    // By goods type.
    std::map<int, std::vector<GoodsInfo>> goods;
    // A place is missing until its request has been answered.
    std::map<AdPlace, std::vector<AdInfo>> adverts;
    // The cashier was opened from the pop-up after the login.
    bool mainPopFlag = false;
};
