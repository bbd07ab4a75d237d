/*
 * Keeps beans, score and daily sign-in, and lets requests earn, spend and list them. The state
 * lies in the world's knobs, not under an account, so all users of one world share it. ReceiveRbc
 * and RbcExchange change the balance through AddBeans and write the history through AddMovement.
 * FinishTaskAward first has SecretHolds check the request against SigninKeyTable, then pays out
 * score and beans.
 */
#include "base/BinaryText.h"
#include "base/Crypto.h"
#include "base/Time.h"

#include "simulator/service/Rewards.h"
#include "simulator/service/areas/Areas.h"
#include <charconv>

namespace sim {
namespace {

constexpr int kRbcRecordsPageMost = 100;
constexpr int kUsualRate = 100;
// A sign-in's secret is good for this long after the time it names.
constexpr int64_t kSecretLifeMs = 5 * 60 * 1000;
constexpr int kNotEnoughBeans = 1108001;
// Used both for a secret that fails and for a second sign-in on one day; the message tells the two
// apart.
constexpr int kSigninRefused = 1108002;

// A knob that a handler changes, made from the answer that its reader gives without one (areas/Home.cpp).
Json::Value& Materialised(World& world, const char* name, Json::Value usual) {
    // A missing knob is created here as null, so it is filled with the usual object, as is a knob
    // of another type. An object that is already there stays as it is, even if it lacks some of
    // the usual members.
    Json::Value& knob = world.knobs[name];
    if (!knob.isObject())
        knob = std::move(usual);
    return knob;
}

// Returns a reference into the knobs, so a change made through it is seen by every later reader of
// "assets".
Json::Value& Assets(World& world) {
    return Materialised(world, "assets",
                        base::JsonObject({{"rbcAmount", 0},
                                          {"walletAmount", 0},
                                          {"scoreGrade", 1},
                                          {"nextScoreAmount", 100},
                                          {"nextFirstRbc", "10"}}));
}

// FinishTaskAward accepts just the task code held here, and raises finishCount from 0 with every
// sign-in.
Json::Value& Signin(World& world) {
    return Materialised(
        world, "signin",
        base::JsonObject(
            {{"signinState", "2"},
             {"signinTask",
              base::JsonObject({{"taskModule", "2"}, {"taskCode", "daily_signin"}, {"finishCount", 0}})}}));
}

// The newest first.
void AddMovement(World& world, const std::string& typeName, int64_t amount) {
    Json::Value& records = world.knobs["rbcRecords"];
    if (!records.isArray())
        records = Json::arrayValue;
    // A JSON array is appended to at its end, so a new array is started with the new record and
    // the old ones are copied behind it.
    Json::Value kept(Json::arrayValue);
    // Numbered from the length before the insertion: with two records present the new one gets id
    // 3. Ids thus rise with time while the list runs from new to old. Type 2 marks spending, type
    // 1 everything else including 0, and the amount keeps its sign.
    kept.append(base::JsonObject({{"recordId", static_cast<int>(records.size()) + 1},
                                  {"type", amount < 0 ? 2 : 1},
                                  {"typeName", typeName},
                                  {"amount", amount},
                                  {"createTime", CommonUtil::GetTimeStampMs()}}));
    for (const Json::Value& record : records)
        kept.append(record);
    records = kept;
}

// A negative amount spends. There is no lower limit here, so the caller has to compare the balance
// first, as RbcExchange does.
void AddBeans(World& world, int64_t amount) {
    Json::Value& assets = Assets(world);
    assets["rbcAmount"] = base::JsonField<int64_t>(assets, "rbcAmount") + amount;
}

// "nextCursor" is the index of the first record of the next page.
Answer RbcRecords(Call& call) {
    const int pageSize = std::clamp(call.Number("pageSize", kRbcRecordsPageMost), 1, kRbcRecordsPageMost);
    const int64_t from = base::JsonField<int64_t>(call.params, "nextCursor");
    const Json::Value& records = call.world.knobs["rbcRecords"];
    Json::Value page(Json::arrayValue);
    // A knob that is missing or not an array counts as no records.
    const auto count = static_cast<int64_t>(records.isArray() ? records.size() : 0);
    for (int64_t i = std::max<int64_t>(from, 0); i < count && i < from + pageSize; ++i)
        page.append(records[static_cast<Json::ArrayIndex>(i)]);
    // With 250 records and pages of 100 the cursors are 0, 100 and 200. The third page holds 50
    // records and hasNext is false, as 300 is not below 250. The cursor 300 is still sent, and
    // asking with it gives an empty page.
    const bool more = from + pageSize < count;
    return Answer::Ok(base::JsonObject({{"rbcRecords", page}, {"hasNext", more}, {"nextCursor", from + pageSize}}));
}

// Every waiting reward becomes the user's.
Answer ReceiveRbc(Call& call) {
    Json::Value& waiting = call.world.knobs["waitingRewards"];
    // A copy, so the loop does not depend on the knob that is replaced after it.
    const Json::Value rewards = waiting.isObject() ? waiting["waitReceives"] : Json::Value();
    if (!rewards.isArray() || rewards.empty())
        return Answer::Error(kBadParameter, "暂无可领取的红豆");
    for (const Json::Value& reward : rewards) {
        const int64_t beans = base::JsonField<int64_t>(reward, "rbcNum");
        // Balance and history are changed together for each reward, so that the records explain
        // the balance.
        AddBeans(call.world, beans);
        AddMovement(call.world, base::JsonField<std::string>(reward, "reasons", "领取红豆"), beans);
    }
    // Replaces the whole knob, so the same rewards cannot be received twice; other members it had
    // are dropped too.
    waiting = base::JsonObject({{"waitReceives", Json::Value(Json::arrayValue)}});
    return Answer::Ok({}, "领取成功");
}

// The price in beans of one day. ExchangeRate shows it and RbcExchange charges it, both through
// this function, so the two agree.
int Rate(const World& world) {
    return world.Knob<int>("rbcRate", kUsualRate);
}

Answer ExchangeRate(Call& call) {
    // The grade has to be named, yet the rate does not depend on it.
    if (call.Param("padGrade").empty())
        return Answer::Error(kBadParameter, "参数错误");
    return Answer::Ok(base::JsonObject({{"rbcRate", Rate(call.world)}}));
}

Answer UserRbcInfo(Call& call) {
    // Reads with get, which does not create the knob when it is missing.
    const Json::Value expiring = call.world.knobs.get("expiringRbc", Json::objectValue);
    return Answer::Ok(base::JsonObject(
        {{"rbcAmount", base::JsonField<int64_t>(Assets(call.world), "rbcAmount")},
         {"rbcFeatureRule",
          call.world.Knob<std::string>("rbcRule", "1. 签到、完成任务可获得红豆。\n2. 红豆可兑换云手机时长。")},
         {"expireRbcAmount", base::JsonField<int64_t>(expiring, "amount")},
         {"expireTime", base::JsonField<int64_t>(expiring, "time")}}));
}

Answer RbcExchange(Call& call) {
    const int days = call.Number("padTime");
    // Despite its plural name the parameter is looked up as one single id.
    Device* device = call.OwnDevice("userPadId", call.Param("userPadIds"));
    if (days < 1 || call.Param("exChangeType") != "1")
        return Answer::Error(kBadParameter, "参数错误");
    if (!device)
        return NoSuchDevice();
    // Widened before the multiplication, so that many days at a high rate do not overflow an int.
    // 30 days at the usual rate of 100 cost 3000.
    const int64_t cost = int64_t{days} * Rate(call.world);
    // A balance equal to the cost is enough: 3000 beans buy exactly those 30 days.
    if (cost > base::JsonField<int64_t>(Assets(call.world), "rbcAmount"))
        return Answer::Error(kNotEnoughBeans, "红豆不足");
    // All refusals lie above this line, so a request that fails has not been charged.
    AddBeans(call.world, -cost);
    AddMovement(call.world, "兑换云手机时长", -cost);
    // Time is added to the later of the device's end and now. A running device keeps what it has
    // left, and one that ended last week gets its full days from today.
    const int64_t from = std::max(base::JsonField<int64_t>(*device, "expireTime"), CommonUtil::GetTimeStampMs());
    (*device)["expireTime"] = from + days * kDayMs;
    return Answer::Ok({}, "兑换成功");
}

Answer ScoreRecords(Call& call) {
    // FinishTaskAward appends to this list, so it runs from old to new, unlike the bean records.
    return Answer::Ok(call.world.knobs.get("scoreRecords", Json::arrayValue));
}

Answer SystemTime(Call&) {
    return Answer::Ok();
}

// The secret must be the task code under the key that the named second picks, and that second must be recent.
bool SecretHolds(const Call& call, const std::string& taskCode) {
    const std::string time = call.Param("secretTime");
    const std::vector<std::string>& table = SigninKeyTable();
    int64_t millis = -1;
    // Fails for text that does not begin with a number and for a number too large for 64 bits.
    // Negative values are refused as well, since the remainder below serves as an index.
    if (std::from_chars(time.data(), time.data() + time.size(), millis).ec != std::errc() || millis < 0)
        return false;
    // The distance counts in both directions, so a client clock may be up to 300 seconds behind or
    // ahead.
    if (std::abs(CommonUtil::GetTimeStampMs() - millis) > kSecretLifeMs)
        return false;
    // A time of 1700000005000 is second 1700000005, which leaves 1 when divided by the 4 keys, so
    // the second key is taken. Requests that name the same second share a key.
    const std::string& key = table[static_cast<size_t>(millis / 1000 % static_cast<int64_t>(table.size()))];
    // Each step runs only if the one before gave a result, so broken Base64, a failed decryption
    // and text that is not JSON all end as false.
    const auto cipher = CommonUtil::Base64Decode(call.Param("paramSecret"));
    const auto plain = cipher ? base::AesDecrypt(key, key, *cipher) : std::nullopt;
    const auto secret = plain ? base::ParseJson(*plain) : std::nullopt;
    return secret && secret->isObject() && base::JsonField<std::string>(*secret, "taskCode") == taskCode;
}

Answer FinishTaskAward(Call& call) {
    Json::Value& signin = Signin(call.world);
    Json::Value& task = signin["signinTask"];
    const std::string taskCode = call.Param("taskCode");
    // An empty code is refused by itself, so it cannot match a task that has no code of its own.
    if (taskCode.empty() || taskCode != base::JsonField<std::string>(task, "taskCode"))
        return Answer::Error(kBadParameter, "任务不存在");
    // Comes before the state is changed, so a refused request does not count as a sign-in.
    if (!SecretHolds(call, taskCode))
        return Answer::Error(kSigninRefused, "签到校验失败");
    const int64_t now = CommonUtil::GetTimeStampMs();
    Json::Value& days = signin["userSigninList"];
    if (!days.isArray())
        days = Json::arrayValue;
    // Compares day keys and not the hours passed, and looks at every entry, so the order of the
    // list does not matter.
    for (const Json::Value& day : days) {
        if (util::time::GetDayKey(base::JsonField<int64_t>(day, "finishTime")) == util::time::GetDayKey(now))
            return Answer::Error(kSigninRefused, "今日已签到");
    }
    // The first sign-in gives 1, and the same number is stored as the count and as the day of the
    // new entry.
    const int signed_ = base::JsonField<int>(task, "finishCount") + 1;
    task["finishCount"] = signed_;
    days.append(base::JsonObject({{"finishDay", signed_}, {"finishTime", now}}));
    // Just the score and the beans of the award are booked below; its other members are passed on
    // to the client with the answer.
    const Json::Value award = call.world.knobs.get(
        "signinAward", base::JsonObject({{"scoreAward", 10}, {"rbcAward", 0}, {"timesAward", 30}, {"taskId", 1}}));
    Json::Value& assets = Assets(call.world);
    assets["scoreAmount"] = base::JsonField<int>(assets, "scoreAmount") + base::JsonField<int>(award, "scoreAward");
    // AddBeans works on the same knob that assets refers to, so both changes land in one object.
    AddBeans(call.world, base::JsonField<int>(award, "rbcAward"));
    Json::Value& records = call.world.knobs["scoreRecords"];
    if (!records.isArray())
        records = Json::arrayValue;
    records.append(base::JsonObject(
        {{"score", base::JsonField<int>(award, "scoreAward")}, {"createTime", now}, {"taskName", "每日签到"}}));
    return Answer::Ok(award);
}

// A level to announce, once.
Answer CheckGradeRemind(Call& call) {
    // Copied before the knob is removed, so the second request gets null.
    Json::Value remind = call.world.knobs.get("gradeRemind", Json::Value());
    call.world.knobs.removeMember("gradeRemind");
    return Answer::Ok(remind);
}

} // namespace

// SecretHolds picks a key by its position and divides by the size, so the order of the keys
// matters and the table must not be empty. Whoever makes a secret needs the same keys in the same
// order. The table is built on the first call and lives until the program ends, so the reference
// stays valid.
const std::vector<std::string>& SigninKeyTable() {
    static const std::vector<std::string> table{"Qm7tR2vX9pLc4sWe", "h8ZyN3kD6fJ1uTaB", "c5VgE0wPxM2rKq9L",
                                                "T4nHb7YsA1dFz6Uo"};
    return table;
}

Routes RewardRoutes() {
    return {
        {Route::Post, "/tsr/assets/post/rbcRecords", Route::SignedSession, RbcRecords},
        {Route::Post, "/tsr/assets/post/receiveRbc", Route::SignedSession, ReceiveRbc},
        {Route::Get, "/tsr/pad/get/exchangePadTimeRate", Route::Signature, ExchangeRate},
        {Route::Post, "/tsr/assets/post/findUserRbcInfo", Route::SignedSession, UserRbcInfo},
        {Route::Post, "/tsr/assets/post/rbcExChange", Route::SignedSession, RbcExchange},
        {Route::Post, "/tsr/user/post/userScoreInfo", Route::SignedSession, ScoreRecords},
        {Route::Get, "/tsr/resource/get/systemTime", Route::Signature, SystemTime},
        {Route::Post, "/tsr/activity/post/finishTaskAward", Route::SignedSession, FinishTaskAward},
        {Route::Post, "/tsr/user/post/checkGradeRemind", Route::SignedSession, CheckGradeRemind},
    };
}

} // namespace sim
