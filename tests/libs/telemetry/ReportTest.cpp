#include "telemetry/Report.h"
#include "base/AppSettings.h"
#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Path.h"
#include "listener/HttpListener.h"
#include "support/Wait.h"
#include "telemetry/MainReport.h"
#include "telemetry/ReportCache.h"

#include <gmock/gmock.h>

#include <future>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

void SendTelemetryTo(const std::string& url) {
    ASSERT_TRUE(base::WriteFileSafe(base::ProgramFolder() + base::kSettingsFileName,
                                    base::FormatSettings({.environments = {{"3", {.report = url, .metric = url}}}})));
    base::AppSettings::instance().Reload();
}

std::vector<Json::Value> WaitForBodies(const test::HttpListener& server, size_t count) {
    EXPECT_TRUE(test::WaitFor([&] { return server.Requests().size() >= count; }));
    std::vector<Json::Value> bodies;
    for (const httplib::Request& request : server.Requests())
        bodies.push_back(base::ParseJson(request.body).value());
    return bodies;
}

std::vector<std::string> Keywords(const std::vector<Json::Value>& bodies) {
    std::vector<std::string> keywords;
    for (const Json::Value& body : bodies) {
        for (const Json::Value& event : body["events"])
            keywords.push_back(event["keyword"].asString());
    }
    return keywords;
}

bool WaitForEmptyCache() {
    return test::WaitFor([] { return telemetry::ListCache().empty(); });
}

} // namespace

TEST(MainReport, AMetricReachesTheListenerInTheAgreedJson) {
    const test::HttpListener server;
    SendTelemetryTo(server.Url());
    MainReport metrics;

    metrics.PushMetric("", "step", 1, "no module");
    metrics.ReportSdkError("", 1, "no step", "");
    metrics.PushMetric("Zod_Cef", "init", -1, "error");
    MainReport::SetUserId(5'000'000'001);
    metrics.ReportSdkError("view_init_sdk", 7, "失败 \"x\"", "PAD0001");

    const auto bodies = WaitForBodies(server, 2);
    ASSERT_THAT(bodies, SizeIs(2));
    EXPECT_THAT(bodies[0]["instance"].asString(), SizeIs(36));
    EXPECT_FALSE(bodies[0]["metrics"][0]["custom_labels"].isMember("padcode"));
    EXPECT_EQ(bodies[1], base::ParseJson(R"({
        "metrics": [{"metric_name": "Zod_Stream", "value": 1, "custom_labels": {
            "version": "4.12.027", "client": "PC", "errorMsg": "失败 \"x\"", "errorCode": "7",
            "step": "view_init_sdk", "module": "Zod_Stream", "padcode": "PAD0001"}}],
        "job_name": "Zod_Stream", "instance": "5000000001", "push_method": "push"})"));
    EXPECT_EQ(server.Requests()[1].path, "/monitor/MetricPush");
    EXPECT_EQ(server.Requests()[1].get_header_value("Content-Type"), "application/json");
}

TEST(MainReport, ARefusedMetricIsSentFiveTimesAndThenMakesWay) {
    const test::HttpListener server([](const httplib::Request& request, httplib::Response& reply) {
        reply.status = request.body.find("refused") == std::string::npos ? 200 : 500;
    });
    SendTelemetryTo(server.Url());
    MainReport metrics;
    metrics.PushMetric("refused", "step", 0, "");
    metrics.PushMetric("next", "step", 0, "");

    const auto bodies = WaitForBodies(server, 6);
    ASSERT_THAT(bodies, SizeIs(6));
    EXPECT_EQ(bodies[4]["job_name"], "refused");
    EXPECT_EQ(bodies[5]["job_name"], "next");
}

TEST(Report, EventsCarryTheirParametersAndTheCommonMembers) {
    const test::HttpListener server;
    SendTelemetryTo(server.Url());
    base::SetCurrentUser({42, "demo"});
    util::Report report;

    report.ReportStatInfo("");
    report.ReportStatInfo("a_click", util::Report::MakeParam("hotkey", "Ctrl + \""));
    report.ReportStatInfo("b_click", "{not json");
    report.ReportCtlNetwork("1", "网络异常", "65539", "PAD0001");

    const auto bodies = WaitForBodies(server, 3);
    ASSERT_THAT(bodies, SizeIs(3));
    const Json::Value& first = bodies[0]["events"][0];
    EXPECT_EQ(first["type"], "STAT_INFO");
    EXPECT_EQ(first["params"]["hotkey"], "Ctrl + \"");
    EXPECT_EQ(first["userId"], 42);
    EXPECT_EQ(bodies[1]["events"][0]["params"], "{not json");
    EXPECT_EQ(bodies[2]["events"][0]["type"], "CTL_NETWORK");
    EXPECT_EQ(bodies[2]["events"][0]["einf"], "网络异常");
}

TEST(Report, EventsUnsentAtTheStopArriveOnceAfterTheNextStart) {
    {
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future();
        const test::HttpListener silent([&](const httplib::Request&, httplib::Response&) { released.wait(); });
        SendTelemetryTo(silent.Url());
        util::Report report;
        report.ReportStatInfo("in_flight");
        report.ReportStatInfo("queued");
        WaitForBodies(silent, 1);
        report.Stop();
        report.ReportStatInfo("late");
        release.set_value();
    }
    ASSERT_TRUE(base::WriteFileSafe(util::Path::GetReportCachePath() + "damaged.json", "{\"events\": ["));

    const test::HttpListener server;
    SendTelemetryTo(server.Url());
    util::Report report;
    report.ResendCache();
    report.ResendCache();
    report.ReportStatInfo("fresh");

    EXPECT_THAT(Keywords(WaitForBodies(server, 3)),
                testing::UnorderedElementsAre("in_flight", "queued", "late", "fresh"));
    EXPECT_TRUE(WaitForEmptyCache());
}

TEST(Report, AnEventThatTheServiceRejectsIsDroppedButOneItFailsOnIsKept) {
    const test::HttpListener server([](const httplib::Request& request, httplib::Response& reply) {
        reply.status = request.body.find("rejected") != std::string::npos ? 400 : 503;
    });
    SendTelemetryTo(server.Url());
    util::Report report;
    report.ReportStatInfo("rejected");
    report.ReportStatInfo("failed");
    WaitForBodies(server, 2);
    report.Stop();

    const auto files = telemetry::ListCache();
    ASSERT_THAT(files, SizeIs(1));
    EXPECT_THAT(Keywords({*base::ParseJson(*base::ReadFileBytes(files[0]))}), ElementsAre("failed"));
}

TEST(Report, ACrashReportedTwiceIsOneEventThatOutlivesItsDumpFile) {
    const std::string dump = util::Path::GetMiniDumpPath();
    ASSERT_TRUE(base::WriteFileSafe(dump, "MDMP"));
    for (int run = 0; run < 2; ++run)
        util::Report().ReportCrashInfo("text", dump, "2024-3-5 9:7:2", "C0000005", "8.00 GB");
    base::RemoveFile(dump);

    const test::HttpListener server;
    SendTelemetryTo(server.Url());
    util::Report report;
    report.ResendCache();
    ASSERT_TRUE(WaitForEmptyCache());
    const auto bodies = WaitForBodies(server, 1);
    ASSERT_THAT(bodies, SizeIs(1));
    EXPECT_EQ(bodies[0]["events"][0]["dump"], "TURNUA==");
    EXPECT_EQ(bodies[0]["events"][0]["funcType"], "C0000005");
}

TEST(Report, TheCacheIsBounded) {
    std::string newest;
    for (size_t i = 0; i < telemetry::kMaxCacheFiles + 3; ++i)
        newest = telemetry::StoreInCache(std::to_string(i), Json::objectValue);
    EXPECT_THAT(telemetry::ListCache(), SizeIs(telemetry::kMaxCacheFiles));
    EXPECT_TRUE(base::FileExists(newest));
}
