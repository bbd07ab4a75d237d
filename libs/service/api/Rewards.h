// The requests of red beans (the service's reward points), of the member level's score and of the daily sign-in.
// Any thread.
#pragma once

#include "service/Request.h"

// One movement of red beans.
struct RbcInfo {
    int64_t recordId = 0;
    int type = 0;
    std::string typeName;
    // Negative for spending.
    int64_t amount = 0;
    // Milliseconds since 1970.
    int64_t createTime = 0;

    void Fields(auto& field) {
        field("recordId", recordId);
        field("type", type);
        field("typeName", typeName);
        field("amount", amount);
        field("createTime", createTime);
    }
};

struct RbcPage {
    bool hasNext = false;
    int64_t nextCursor = 0;
    std::vector<RbcInfo> rbcRecords;

    void Fields(auto& field) {
        field("hasNext", hasNext);
        field("nextCursor", nextCursor);
        field("rbcRecords", rbcRecords);
    }
};

struct ExchangeRate {
    // Red beans for one day.
    int rbcRate = 0;

    void Fields(auto& field) { field("rbcRate", rbcRate); }
};

struct RbcUserInfo {
    int64_t rbcAmount = 0;
    std::string rbcFeatureRule;
    // Beans that expire at expireTime (milliseconds since 1970).
    int64_t expireRbcAmount = 0;
    int64_t expireTime = 0;

    void Fields(auto& field) {
        field("rbcAmount", rbcAmount);
        field("rbcFeatureRule", rbcFeatureRule);
        field("expireRbcAmount", expireRbcAmount);
        field("expireTime", expireTime);
    }
};

struct UserScoreInfo {
    int score = 0;
    // Milliseconds since 1970.
    int64_t createTime = 0;
    std::string taskName;

    void Fields(auto& field) {
        field("score", score);
        field("createTime", createTime);
        field("taskName", taskName);
    }
};

// What a sign-in earned. A taskId of 0: nothing to announce.
struct FinishTaskAwardInfo {
    int rbcAward = 0;
    int scoreAward = 0;
    int taskId = 0;
    // Minutes of device time.
    int timesAward = 0;

    void Fields(auto& field) {
        field("rbcAward", rbcAward);
        field("scoreAward", scoreAward);
        field("taskId", taskId);
        field("timesAward", timesAward);
    }
};

// A level that the user has reached and not yet been told of.
struct GradeRemind {
    std::optional<int> grade;
    int awardRbc = 0;

    static std::optional<GradeRemind> Parse(const Json::Value& response);
};

namespace api {

// An empty cursor asks for the first page.
Request<RbcPage> RequestRbcRecords(const std::string& cursor);
// Receives every pending reward; the service's message says how it went.
Request<> RequestReceiveRbc();
Request<ExchangeRate> RequestExchangePadTimeRate(const std::string& padGrade, const std::string& padType);
Request<RbcUserInfo> RequestFindUserRbcInfo();
Request<> RequestRbcExchange(int userPadId, int days);

Request<std::vector<UserScoreInfo>> RequestUserScoreInfo();
// The reply's top-level "times" is the service's clock in milliseconds.
Request<> RequestSystemTime();
// Nothing is sent when the sign-in's secret cannot be made.
Request<FinishTaskAwardInfo> RequestFinishTaskAward(const std::string& serverTime, const std::string& taskCode);
Request<GradeRemind> RequestCheckGradeRemind();

// The service's clock out of a reply to RequestSystemTime, as decimal text.
std::optional<std::string> ServerTimeOf(const std::string& replyText);

} // namespace api
