#include "service/api/Rewards.h"

#include "base/AppSettings.h"
#include "base/Crypto.h"
#include "service/Endpoints.h"

namespace {

constexpr int kRbcPageSize = 100;
constexpr int kScorePageSize = 200;

} // namespace

std::optional<GradeRemind> GradeRemind::Parse(const Json::Value& response) {
    GradeRemind remind;
    if (const Json::Value& grade = response.isObject() ? response["grade"] : Json::Value(); grade.isInt())
        remind.grade = grade.asInt();
    remind.awardRbc = base::JsonField<int>(response, "awardRbc");
    return remind;
}

namespace api {

Request<RbcPage> RequestRbcRecords(const std::string& cursor) {
    Request<RbcPage> request(endpoint::kRbcRecords);
    request.Param("pageSize", kRbcPageSize);
    if (!cursor.empty())
        request.Param("nextCursor", cursor);
    return request;
}

Request<> RequestReceiveRbc() {
    return Request<>(endpoint::kReceiveRbc);
}

Request<ExchangeRate> RequestExchangePadTimeRate(const std::string& padGrade, const std::string& padType) {
    return Request<ExchangeRate>(endpoint::kExchangePadTimeRate).Param("padGrade", padGrade).Param("padType", padType);
}

Request<RbcUserInfo> RequestFindUserRbcInfo() {
    return Request<RbcUserInfo>(endpoint::kFindUserRbcInfo);
}

Request<> RequestRbcExchange(int userPadId, int days) {
    return Request<>(endpoint::kRbcExchange)
        .Param("exChangeType", "1")
        .Param("userPadIds", userPadId)
        .Param("padTime", days)
        .Require(userPadId > 0 && days > 0);
}

Request<std::vector<UserScoreInfo>> RequestUserScoreInfo() {
    return Request<std::vector<UserScoreInfo>>(endpoint::kUserScoreInfo)
        .Param("pageNum", 1)
        .Param("pageSize", kScorePageSize)
        .OnPool(ServicePool::Second);
}

Request<> RequestSystemTime() {
    return Request<>(endpoint::kSystemTime);
}

Request<FinishTaskAwardInfo> RequestFinishTaskAward(const std::string& serverTime, const std::string& taskCode) {
    Json::Value secret(Json::objectValue);
    secret["taskCode"] = taskCode;
    const std::optional<std::string> sealed = util::algorithm::EncryptWithKeyTable(
        base::WriteJson(secret), serverTime, base::AppSettings::instance().Server().keyTable);
    return Request<FinishTaskAwardInfo>(endpoint::kFinishTaskAward)
        .Param("secretTime", serverTime)
        .Param("taskCode", taskCode)
        .Param("paramSecret", sealed.value_or(""))
        .Require(sealed && !taskCode.empty(), "签到失败，请稍后再试");
}

Request<GradeRemind> RequestCheckGradeRemind() {
    return Request<GradeRemind>(endpoint::kCheckGradeRemind);
}

std::optional<std::string> ServerTimeOf(const std::string& replyText) {
    const std::optional<Json::Value> reply = base::ParseJson(replyText);
    if (!reply || !reply->isObject() || !(*reply)["times"].isInt64())
        return std::nullopt;
    return std::to_string((*reply)["times"].asInt64());
}

} // namespace api
