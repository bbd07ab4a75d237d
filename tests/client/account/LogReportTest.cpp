#include "account/support/LogReport.h"
#include "base/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(LogReport, TakesTodaysLogsAndTheLastDumpUnderTheirObjectNames) {
    const test::TempFolder folder;
    for (const char* name : {"ts_20261230.log", "ts_20261229.log", "stream_20261230.log", "other.log", "dump.dmp.back"})
        ASSERT_TRUE(base::WriteFileSafe(folder.File(name), "x"));
    const std::vector<LogFile> files = ListLogFiles(folder.Path(), folder.File("dump.dmp"), {2026, 12, 30});
    std::vector<std::string> names;
    for (const LogFile& file : files)
        names.push_back(file.objectName);
    // A missing play-window log is skipped.
    EXPECT_EQ(names, (std::vector<std::string>{"crash.dmp", "kx_2026-12-30.log", "ts_20261230.log"}));
    EXPECT_EQ(files[1].path, folder.File("stream_20261230.log"));
    EXPECT_EQ(LogReportFolder({2026, 1, 2}, 10001, 88010001, 1700000000000),
              "/qx-files/tes-android/log/pc/20260102/10001_88010001_1700000000000/");
}

TEST(LogReport, AReportWaitsHalfAMinuteAfterTheLastStart) {
    LogReportGate gate;
    EXPECT_FALSE(gate.Refuse(100'000, false));
    EXPECT_EQ(gate.Refuse(110'000, false), "日志上报间隔时间较短,请等待30秒");
    EXPECT_EQ(gate.Refuse(130'000, true), "日志上报间隔时间较短,请等待30秒");
    // Still running 40 seconds later: refused, and the interval counts from this click.
    EXPECT_EQ(gate.Refuse(140'000, true), "日志正在上报,请等待");
    EXPECT_EQ(gate.Refuse(160'000, false), "日志上报间隔时间较短,请等待30秒");
    EXPECT_FALSE(gate.Refuse(171'000, false));
}

} // namespace
