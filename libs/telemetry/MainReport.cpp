#include "telemetry/MainReport.h"

#include "base/AppSettings.h"
#include "base/Crypto.h"
#include "base/CurrentUser.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/Version.h"

namespace {

constexpr telemetry::Outbox::Policy kPolicy{
    .threadName = "metric_push", .capacity = 200, .maxAttempts = 5, .retryDelay = std::chrono::milliseconds(500)};
// Callers pass whole replies as the text.
constexpr std::size_t kMaxTextBytes = 4096;

bool Push(const telemetry::Parcel& parcel, base::HttpClient& http, const std::stop_token& stop) {
    const std::string endpoint = base::AppSettings::instance().Server().metric;
    return endpoint.empty() ||
           http.Send(telemetry::JsonPost(endpoint + "/monitor/MetricPush", base::WriteJson(parcel.content)), stop).Ok();
}

} // namespace

MainReport::MainReport() : m_processGuid(base::NewUuid()), m_outbox(kPolicy, Push) {
    // Made first so that it is destroyed last: the outbox's thread reads it.
    base::AppSettings::instance();
}

void MainReport::PushMetric(const std::string& module, const std::string& step, int code, const std::string& text,
                            const std::string& padCode) {
    if (module.empty() || step.empty())
        return;

    Json::Value metric;
    metric["metric_name"] = module;
    metric["value"] = 1;
    Json::Value& labels = metric["custom_labels"];
    labels["version"] = base::kVersion;
    labels["client"] = "PC";
    labels["errorMsg"] = std::string(base::CutText(text, kMaxTextBytes));
    labels["errorCode"] = std::to_string(code);
    labels["step"] = step;
    labels["module"] = module;
    if (!padCode.empty())
        labels["padcode"] = padCode;

    const std::int64_t userId = base::GetCurrentUser().id;
    Json::Value push;
    push["metrics"].append(std::move(metric));
    push["job_name"] = module;
    push["instance"] = userId > 0 ? std::to_string(userId) : m_processGuid;
    push["push_method"] = "push";
    m_outbox.Push({.content = std::move(push)});
}

void MainReport::ReportSdkError(const std::string& step, int value, const std::string& data,
                                const std::string& padCode) {
    PushMetric("Zod_Stream", step, value, data, padCode);
}

void MainReport::SetUserId(std::int64_t id) {
    base::UserIdentity user = base::GetCurrentUser();
    user.id = id;
    base::SetCurrentUser(std::move(user));
}

void MainReport::Stop() {
    m_outbox.Stop();
}
