/*
 * Runs the start-up handling of two kinds of leftover files against real files on disk. For a
 * crash, the files are laid down, reported into the local event cache and then checked for
 * removal; for hidden orders, the file is rewritten, blocked or deleted. In both, the old data may
 * go only once the new state has been stored.
 */
#include "records/MainRecords.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/IniFile.h"
#include "base/Json.h"
#include "base/Path.h"
#include "records/HiddenOrders.h"
#include "telemetry/Report.h"
#include "telemetry/ReportCache.h"

#include <gmock/gmock.h>

using testing::SizeIs;

namespace {

struct CrashFiles {
    std::string text = util::Path::GetCrashDataPath();
    std::string time = util::Path::GetCrashTimePath();
    std::string dump = util::Path::GetMiniDumpPath();
    std::string copy = dump + ".back";
};

// What the crash handler leaves behind, with a dump of that many bytes.
CrashFiles LeaveCrash(std::size_t dumpBytes) {
    const CrashFiles files;
    const base::IniFile time(files.time);
    EXPECT_TRUE(time.SetText("CrashInfo", "crashTime", "2024-3-5 9:7:2"));
    EXPECT_TRUE(time.SetText("CrashInfo", "funcType", "C0000005"));
    EXPECT_TRUE(base::WriteFileSafe(files.text, "\n\nTime : [2024-3-5 9:7:2]\nErrorCode : C0000005\n"));
    // The four-letter mark counts towards the size, so dumpBytes must be at least 4; a smaller
    // value would wrap around in the subtraction.
    const std::string dump = "MDMP" + std::string(dumpBytes - 4, 'x');
    EXPECT_TRUE(base::WriteFileSafe(files.dump, dump));
    EXPECT_TRUE(base::WriteFileSafe(files.copy, dump));
    return files;
}

} // namespace

// The dump's copy is what the log report sends to support, which the crash box tells the user to contact.
TEST(LastCrash, OnceItsEventIsCachedOnlyTheDumpsCopyStays) {
    struct Case {
        std::size_t dumpBytes;
        bool eventHasDump;
    };
    // The limit is 4 * 1,048,576 = 4,194,304 bytes. The second case is one byte larger, and its
    // event is cached without the dump.
    const std::size_t kLargestSent = std::size_t{4} << 20;
    for (const Case c : {Case{16, true}, Case{kLargestSent + 1, false}}) {
        // Events left from the earlier round or another test would spoil the count of exactly one
        // below.
        for (const std::string& file : telemetry::ListCache())
            base::RemoveFile(file);
        util::Report::instance().Stop(); // nothing leaves the cache
        const CrashFiles files = LeaveCrash(c.dumpBytes);

        ReportLastCrash();

        const auto cached = telemetry::ListCache();
        ASSERT_THAT(cached, SizeIs(1)) << c.dumpBytes;
        const Json::Value event = (*base::ParseJson(*base::ReadFileBytes(cached[0])))["events"][0];
        EXPECT_EQ(event["funcType"], "C0000005");
        EXPECT_EQ(event.isMember("dump"), c.eventHasDump) << c.dumpBytes;
        for (const std::string& gone : {files.text, files.time, files.dump})
            EXPECT_FALSE(base::FileExists(gone)) << gone;
        // A missing copy reads as an empty string and fails on its size. The copy must survive
        // even when the dump was too large for the event.
        EXPECT_EQ(base::ReadFileBytes(files.copy).value_or("").size(), c.dumpBytes);
    }
}

TEST(LastCrash, ACrashThatCannotBeCachedKeepsItsFilesForTheNextStart) {
    // A file where the cache's folder belongs.
    ASSERT_TRUE(base::WriteFileSafe(util::Path::GetAppCachePath() + "Report", ""));
    util::Report::instance().Stop();
    const CrashFiles files = LeaveCrash(16);

    ReportLastCrash();

    for (const std::string& kept : {files.text, files.time, files.dump, files.copy})
        EXPECT_TRUE(base::FileExists(kept)) << kept;
}

TEST(HiddenOrderFile, AFailedWriteKeepsTheOrdersThatWereThere) {
    const std::string path = util::Path::GetAdPath() + "42_NoShowRecord.txt";
    ASSERT_TRUE(base::WriteFileSafe(path, "A1\r\nB2\r\n"));
    {
        // As a virus scanner holds it: it lets the file be deleted, but not replaced.
        const auto scanner = base::AdoptFile(CreateFileW(
            U2W(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr));
        // The handle is open only until the end of this block. The same call is repeated after it
        // and then succeeds, so the lock alone made the first one fail.
        KeepHiddenOrders(path, {"B2"});
    }
    EXPECT_EQ(base::ReadFileBytes(path), "A1\r\nB2\r\n");

    KeepHiddenOrders(path, {"B2"});
    EXPECT_EQ(base::ReadTextFile(path).value_or(""), hidden_orders::Format({"B2"}));
    // An empty list deletes the file instead of leaving an empty one.
    KeepHiddenOrders(path, {});
    EXPECT_FALSE(base::FileExists(path));
}
