// The log report: today's log files and the last crash dump, put into the object storage under a folder of their own
// for customer service to read. The decisions are plain functions; LogReporter runs one report at a time on a worker
// and hands the outcome to the UI thread.
#pragma once

#include "base/MessageWindow.h"

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

struct LogFile {
    // Under the report's folder.
    std::string objectName;
    std::string path;
};

struct ReportDay {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Those of `day` that exist, by object name.
std::vector<LogFile> ListLogFiles(const std::string& logFolder, const std::string& dumpPath, ReportDay day);
// "/qx-files/tes-android/log/pc/YYYYMMDD/<userId>_<externalUserId>_<start>/"
std::string LogReportFolder(ReportDay day, int64_t userId, int64_t externalUserId, int64_t startMs);

// Whether a report may start now. UI thread.
class LogReportGate {
public:
    static constexpr int64_t kIntervalMs = 30'000;

    // The tip that refuses it, or nothing: then the report starts, and counts from now.
    std::optional<std::string> Refuse(int64_t nowMs, bool running);

private:
    std::optional<int64_t> m_lastStart;
};

enum class ReportOutcome { Done, Failed };

struct ReportJob {
    std::vector<LogFile> files;
    std::string folder;
    std::string storageBase;
};

// On a worker. Failed without credentials, and when there were files and none of them went up.
ReportOutcome RunLogReport(const ReportJob& job, const std::stop_token& stop);

// Owns the worker; its end stops and joins it. UI thread.
class LogReporter {
public:
    bool IsRunning() const { return m_running; }
    // `done` runs on the UI thread, unless `owner` has ended by then.
    void Start(ReportJob job, base::TaskOwner owner, std::function<void(ReportOutcome)> done);
    void Stop();

private:
    bool m_running = false;
    std::jthread m_worker;
};
