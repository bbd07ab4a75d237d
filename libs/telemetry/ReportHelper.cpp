#include "telemetry/ReportHelper.h"

#include "base/Json.h"
#include "base/Time.h"
#include "telemetry/Report.h"

#include <algorithm>
#include <utility>

namespace {

void SendToReport(const std::string& keyword, const Json::Value& params) {
    util::Report::instance().ReportStatInfo(keyword, base::WriteJson(params));
}

Json::Value CostTime(std::int64_t ms) {
    Json::Value params;
    params["cost_time"] = Json::Int64{std::max<std::int64_t>(ms, 0)};
    return params;
}

Json::Value PadPage(bool success, int groupId, int pageSize, int totalPages) {
    Json::Value params;
    params["success"] = success;
    params["group_id"] = groupId;
    params["page_size"] = pageSize;
    params["total_page"] = totalPages;
    return params;
}

} // namespace

ReportHelper::ReportHelper() : ReportHelper(CommonUtil::GetTimeStampMs, SendToReport) {}

void ReportHelper::MarkAppStart() {
    m_launch.Lock()->appStart = m_clock();
}

void ReportHelper::MarkLoginShow() {
    m_launch.Lock()->loginShown = m_clock();
}

void ReportHelper::MarkMainShow(std::int64_t blockedMs) {
    const auto launch = m_launch.Lock();
    if (launch->blockedMs == 0 && blockedMs > 0)
        launch->blockedMs = blockedMs;
}

void ReportHelper::SetEnabled(bool enabled) {
    m_launch.Lock()->enabled = enabled;
}

void ReportHelper::ReportLaunchTimes() {
    const auto launch = m_launch.Lock();
    if (std::exchange(launch->reported, true) || !launch->enabled || launch->appStart == 0 || launch->loginShown == 0)
        return;
    const std::int64_t now = m_clock();
    m_sink("app_cold_launch", CostTime(now - launch->appStart - launch->blockedMs));
    m_sink("app_login_show", CostTime(launch->loginShown - launch->appStart - launch->blockedMs));
    m_sink("app_main_show", CostTime(now - launch->loginShown));
}

void ReportHelper::ReportPadPageShow(int groupId, int padCount, int pageSize, int totalPages, bool tileMode) {
    *m_pictures.Lock() = {};
    Json::Value params = PadPage(true, groupId, pageSize, totalPages);
    params["pad_count"] = padCount;
    params["mode"] = tileMode ? "tile" : "list";
    m_sink("app_pad_show", params);
}

void ReportHelper::ReportPadPageFail(int groupId, int pageSize, int totalPages, int code, const std::string& text) {
    Json::Value params = PadPage(false, groupId, pageSize, totalPages);
    params["code"] = code;
    params["message"] = text;
    m_sink("app_pad_show", params);
}

void ReportHelper::SetStreamPads(const std::vector<int>& padIds) {
    m_pictures.Lock()->streams = {padIds.begin(), padIds.end()};
}

void ReportHelper::SetCapturePads(const std::vector<int>& padIds) {
    m_pictures.Lock()->captures = {padIds.begin(), padIds.end()};
}

void ReportHelper::OnPadStreamResult(int padId, bool success, std::int64_t startMs, std::int64_t elapsedMs,
                                     PadPictureKind kind) {
    {
        const auto pictures = m_pictures.Lock();
        if (padId < 0 || !(pictures->streams.contains(padId) || pictures->captures.contains(padId)))
            return;

        Json::Value result = CostTime(elapsedMs);
        result["pad_id"] = padId;
        result["success"] = success;
        result["start_time"] = Json::Int64{startMs};
        result["kind"] = static_cast<int>(kind);
        pictures->results.emplace(padId, std::move(result));

        const auto answered = [&](int id) { return id < 0 || pictures->results.contains(id); };
        if (!std::ranges::all_of(pictures->streams, answered) || !std::ranges::all_of(pictures->captures, answered))
            return;
    }
    ReportPadStream();
}

void ReportHelper::ReportPadStream() {
    const auto pictures = m_pictures.Lock();
    if (std::exchange(pictures->reported, true))
        return;
    Json::Value params;
    params["pads"] = Json::arrayValue;
    for (const auto& [padId, result] : pictures->results)
        params["pads"].append(result);
    m_sink("app_pad_stream", params);
}
