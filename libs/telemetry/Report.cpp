#include "telemetry/Report.h"

#include "base/AppSettings.h"
#include "base/BinaryText.h"
#include "base/Crypto.h"
#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Path.h"
#include "base/Regedit.h"
#include "base/SysInfo.h"
#include "base/Time.h"
#include "base/Version.h"
#include "telemetry/ReportCache.h"

#include <climits>

namespace util {
namespace {

constexpr telemetry::Outbox::Policy kPolicy{.threadName = "report",
                                            .capacity = 1000,
                                            .maxAttempts = INT_MAX,
                                            .retryDelay = std::chrono::seconds(30),
                                            .closesAtStop = true};
constexpr std::size_t kMaxDumpBytes = std::size_t{4} << 20;

Json::Value NewEvent(const char* type) {
    Json::Value event;
    event["id"] = base::NewUuid();
    event["type"] = type;
    event["time"] = Json::Int64{CommonUtil::GetTimeStampMs()};
    event["client"] = "win";
    event["version"] = base::kVersion;
    event["source"] = regedit::GetInstallChannel().id;
    event["cuid"] = CSysInfo::GetMachineId();
    event["uuid"] = CSysInfo::instance().GetUuid();
    event["userId"] = Json::Int64{base::GetCurrentUser().id};
    return event;
}

Json::Value BodyOf(Json::Value event) {
    Json::Value body;
    body["events"].append(std::move(event));
    return body;
}

// Sending the same again would not help, and would hold up every event behind it.
bool IsRefusedForGood(int status) {
    constexpr int kRequestTimeout = 408;
    constexpr int kTooManyRequests = 429;
    return status / 100 == 4 && status != kRequestTimeout && status != kTooManyRequests;
}

bool Send(const telemetry::Parcel& parcel, base::HttpClient& http, const std::stop_token& stop) {
    const std::string endpoint = base::AppSettings::instance().Server().report;
    if (endpoint.empty())
        return false;

    const bool cached = !parcel.file.empty();
    const std::optional<std::string> body = cached ? base::ReadFileBytes(parcel.file) : base::WriteJson(parcel.content);
    if (!body)
        return true; // delivered since it was queued, perhaps by another client

    if (cached && !base::ParseJson(*body)) {
        TS_LOG_WARNING("dropping the damaged report cache file %s", parcel.file.c_str());
    } else {
        const base::HttpReply reply = http.Send(telemetry::JsonPost(endpoint + "/report/events", *body), stop);
        if (!reply.Ok() && !IsRefusedForGood(reply.status))
            return false;
    }
    if (cached)
        base::RemoveFile(parcel.file);
    return true;
}

} // namespace

Report::Report() : m_outbox(kPolicy, Send) {
    // What the thread and the destructor use is made first, so that it is destroyed last.
    base::AppSettings::instance();
    Path::GetAppCachePath();
}

Report::~Report() {
    Stop();
}

void Report::ReportStatInfo(const std::string& keyword, const std::string& params) {
    if (keyword.empty())
        return;
    Json::Value event = NewEvent("STAT_INFO");
    event["keyword"] = keyword;
    event["params"] = params.empty() ? Json::Value(Json::objectValue) : base::ParseJson(params).value_or(params);
    Queue(std::move(event));
}

void Report::ReportCtlNetwork(const std::string& type, const std::string& message, const std::string& code,
                              const std::string& padCode) {
    Json::Value event = NewEvent("CTL_NETWORK");
    event["etyp"] = type;
    event["einf"] = message;
    event["code"] = code;
    event["pcode"] = padCode;
    event["imei"] = "";
    event["mac"] = CSysInfo::GetMac();
    Queue(std::move(event));
}

bool Report::ReportCrashInfo(const std::string& text, const std::string& dumpPath, const std::string& crashTime,
                             const std::string& funcType, const std::string& memory) {
    Json::Value event = NewEvent("CRASH_INFO");
    // However often one crash is reported, it arrives at one id and one cache file.
    const std::string id = algorithm::CalcStringMD5(CSysInfo::GetMachineId() + crashTime + funcType);
    event["id"] = id;
    event["text"] = text;
    event["crashTime"] = crashTime;
    event["funcType"] = funcType;
    event["memory"] = memory;
    if (const std::optional<std::string> dump = base::ReadFileBytes(dumpPath); dump && dump->size() <= kMaxDumpBytes)
        event["dump"] = CommonUtil::Base64Encode(*dump);

    std::string file = telemetry::StoreInCache("crash-" + id, BodyOf(event));
    if (file.empty()) {
        Queue(std::move(event));
        return false;
    }
    m_outbox.Push({.file = std::move(file)});
    return true;
}

void Report::ResendCache() {
    for (std::string& file : telemetry::ListCache())
        m_outbox.Push({.file = std::move(file)});
}

void Report::Stop() {
    Json::Value unsent;
    for (const telemetry::Parcel& parcel : m_outbox.Stop()) {
        for (const Json::Value& event : parcel.content["events"])
            unsent["events"].append(event);
    }
    if (!unsent.isNull())
        telemetry::StoreInCache("events-" + base::NewUuid(), unsent);
}

void Report::Queue(Json::Value event) {
    // Refused from the stop on, which has taken what was queued before to the cache.
    if (const std::optional<telemetry::Parcel> refused = m_outbox.Push({.content = BodyOf(std::move(event))}))
        telemetry::StoreInCache("events-" + base::NewUuid(), refused->content);
}

std::string Report::MakeParam(const std::string& key, const std::string& value) {
    return base::WriteJson(base::JsonObject({{key.c_str(), value}}));
}

std::string Report::MakeIntParam(const std::string& key, std::int64_t value) {
    return base::WriteJson(base::JsonObject({{key.c_str(), Json::Int64{value}}}));
}

} // namespace util
