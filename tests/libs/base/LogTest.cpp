#include "base/Log.h"
#include "base/Files.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <regex>

using namespace std::chrono_literals;

namespace {

void WriteAged(const std::string& path, std::chrono::hours age) {
    ASSERT_TRUE(base::WriteFileSafe(path, "x"));
    std::filesystem::last_write_time(base::FsPath(path), std::filesystem::file_time_type::clock::now() - age);
}

} // namespace

TEST(Log, WritesTheDailyFileFromBeforeStartToAfterStop) {
    const test::TempFolder folder;
    TS_LOG_INFO("early %s\n", "云");
    TS_LOG_DEBUG("below the level");
    TSLog::instance().Start({.folder = folder.Path()});
    ASSERT_TRUE(test::WaitFor([&] { return !base::ListFiles(folder.Path()).empty(); }));
    TSLog::instance().Stop();
    TS_LOG_ERROR("late");

    std::string text;
    for (const std::string& name : base::ListFiles(folder.Path())) {
        EXPECT_TRUE(std::regex_match(name, std::regex(R"(ts_\d{8}\.log)"))) << name;
        text += *base::ReadFileBytes(folder.File(name));
    }
    const std::string stamp = R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \d{3}\]\[LogTest:\d+\] \w+::TestBody: )";
    const std::regex lines(R"(\[Tessarune\]\[INFO\])" + stamp + "early 云\r\n" + R"(\[Tessarune\]\[ERROR\])" + stamp +
                           "late\r\n");
    EXPECT_TRUE(std::regex_match(text, lines)) << text;
}

TEST(Log, RemovesOnlyItsOwnOldFiles) {
    const test::TempFolder folder;
    WriteAged(folder.File("ts_old.log"), 8 * 24h);
    WriteAged(folder.File("ts_recent.log"), 6 * 24h);
    WriteAged(folder.File("playWnd_old.log"), 8 * 24h);

    TSLog::instance().Start({.folder = folder.Path()});
    TSLog::instance().Stop();
    EXPECT_THAT(base::ListFiles(folder.Path()), testing::ElementsAre("playWnd_old.log", "ts_recent.log"));
}
