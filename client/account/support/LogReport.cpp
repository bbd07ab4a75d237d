#include "account/support/LogReport.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "service/ObjectStore.h"
#include "service/api/Support.h"

#include <algorithm>

std::vector<LogFile> ListLogFiles(const std::string& logFolder, const std::string& dumpPath, ReportDay day) {
    const auto dated = [&](const char* format) { return base::Format(format, day.year, day.month, day.day); };
    std::vector<LogFile> files{
        {"crash.dmp", dumpPath + ".back"},
        {dated("kx_%04d-%02d-%02d.log"), logFolder + dated("stream_%04d%02d%02d.log")},
        {dated("playWnd_%04d%02d%02d.log"), logFolder + dated("playWnd_%04d%02d%02d.log")},
        {dated("ts_%04d%02d%02d.log"), logFolder + dated("ts_%04d%02d%02d.log")},
    };
    std::erase_if(files, [](const LogFile& file) { return !base::FileExists(file.path); });
    std::ranges::sort(files, {}, &LogFile::objectName);
    return files;
}

std::string LogReportFolder(ReportDay day, int64_t userId, int64_t externalUserId, int64_t startMs) {
    return base::Format("/qx-files/tes-android/log/pc/%04d%02d%02d/%lld_%lld_%lld/", day.year, day.month, day.day,
                        static_cast<long long>(userId), static_cast<long long>(externalUserId),
                        static_cast<long long>(startMs));
}

std::optional<std::string> LogReportGate::Refuse(int64_t nowMs, bool running) {
    if (m_lastStart && nowMs - *m_lastStart <= kIntervalMs)
        return base::Format("日志上报间隔时间较短,请等待%d秒", static_cast<int>(kIntervalMs / 1000));
    m_lastStart = nowMs;
    if (running)
        return "日志正在上报,请等待";
    return std::nullopt;
}

ReportOutcome RunLogReport(const ReportJob& job, const std::stop_token& stop) {
    const Reply<StoreCredentials> credentials = api::RequestStsToken().Run(stop);
    if (!credentials.Ok() || !credentials->IsComplete()) {
        TS_LOG_ERROR("request token error: %d", credentials.code);
        return ReportOutcome::Failed;
    }
    ObjectStore store(job.storageBase, credentials.value);
    size_t sent = 0;
    for (const LogFile& file : job.files) {
        if (stop.stop_requested())
            break;
        const std::optional<std::string> bytes = base::ReadFileBytes(file.path);
        if (!bytes)
            continue;
        if (store.Put(job.folder + file.objectName, *bytes, stop))
            ++sent;
        else
            TS_LOG_WARNING("upload of %s failed: %s", file.objectName.c_str(), store.LastError().c_str());
    }
    return job.files.empty() || sent > 0 ? ReportOutcome::Done : ReportOutcome::Failed;
}

void LogReporter::Start(ReportJob job, base::TaskOwner owner, std::function<void(ReportOutcome)> done) {
    Stop();
    m_running = true;
    m_worker = std::jthread(
        [this, job = std::move(job), owner = std::move(owner), done = std::move(done)](const std::stop_token& stop) {
            const ReportOutcome outcome = RunLogReport(job, stop);
            if (stop.stop_requested())
                return;
            CMessageWindow::instance().PostTask(owner, [this, done, outcome] {
                m_running = false;
                done(outcome);
            });
        });
}

void LogReporter::Stop() {
    m_worker = {};
    m_running = false;
}
