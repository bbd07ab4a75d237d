/*
 * Starts the separate program Crasher.exe with a role and a fault, waits for it to end, and then
 * reads what it left behind: crash text, dump and its copy, log, cached report and message box
 * text. The crash has to happen in a process of its own, as it ends the process. The client role
 * leaves all of these, whereas the viewer writes files under other names, with no report and no
 * box.
 */
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Json.h"
#include "base/Path.h"
#include "base/Process.h"
#include "support/Faults.h"
#include "support/Wait.h"
#include "telemetry/ReportCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <regex>

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

constexpr char kBox[] = "提示|程序异常退出! 异常信息保存于log文件中, 请联系客服人员解决!";

// The exit code; nothing when the program hangs.
std::optional<DWORD> Crash(const char* program, const char* fault) {
    const base::ProcessGroup group;
    return base::StartProcess(base::ProgramFolder() + "Crasher.exe", {program, fault}, &group)->Wait(test::kPatience);
}

// A missing file reads as empty, so comparing the joined contents of several files with "" checks
// that none of them holds anything.
std::string Content(const std::string& name) {
    return base::ReadFileBytes(base::ProgramFolder() + name).value_or("");
}

std::string Log() {
    const std::string folder = util::Path::GetLogPath();
    return base::ReadFileBytes(folder + base::ListFiles(folder).at(0)).value();
}

Json::Value CachedCrash() {
    return (*base::ParseJson(*base::ReadFileBytes(telemetry::ListCache().at(0))))["events"][0];
}

// The code is the text expected in the files, in hexadecimal digits without a prefix.
struct Fault {
    const char* name;
    const char* code;
};

class ClientCrash : public testing::TestWithParam<Fault> {};

} // namespace

TEST_P(ClientCrash, LeavesItsFilesALogEntryAReportAndOneBox) {
    const auto& [fault, code] = GetParam();
    const std::optional<DWORD> exitCode = Crash("client", fault);
    ASSERT_TRUE(exitCode);
    EXPECT_NE(exitCode, 0u);

    const std::string text = Content("Crash.data");
    EXPECT_THAT(text, StartsWith("\n\nTime : ["));
    EXPECT_THAT(text, HasSubstr("\nversion=4.12.027\nuuid="));
    EXPECT_THAT(text, HasSubstr(std::string("\nsource=official\nErrorCode : ") + code + "\nAddress : "));
    // Splitting at a marker gives one field more than there are markers, hence the 1 taken off:
    // two frames of the program's own give three fields. Lower case makes the match independent of
    // how the name is written.
    const size_t ownFrames = base::SplitFields(base::ToLower(text), "() : [crasher+0x").size() - 1;
    EXPECT_GE(ownFrames, 1u) << text;
    // The walk arrives at the thread's start, unless it gives up on a runaway recursion.
    EXPECT_TRUE(ownFrames > 50 || text.find("BaseThreadInitThunk") != text.npos) << text;

    const base::IniFile time(util::Path::GetCrashTimePath());
    EXPECT_EQ(time.GetText("CrashInfo", "funcType"), code);
    // A four-digit year and five numbers without leading zeros: "2000-1-2 3:4:5" matches,
    // "2000-01-2 3:4:5" does not.
    EXPECT_TRUE(std::regex_match(time.GetText("CrashInfo", "crashTime"), std::regex(R"(\d{4}([- :](0|[1-9]\d?)){5})")));

    EXPECT_TRUE(Content("minidump.dmp").starts_with("MDMP"));
    // Compared inside EXPECT_TRUE, so that a failure does not print two binary dumps.
    EXPECT_TRUE(Content("minidump.dmp.back") == Content("minidump.dmp"));
    EXPECT_THAT(Log(), HasSubstr(std::string("ErrorCode : ") + code));
    // The report carries the same text as the file, less the final newline.
    EXPECT_EQ(CachedCrash()["text"].asString() + '\n', text);
    EXPECT_EQ(Content("box.txt"), kBox);
}

// GoogleTest allows only letters, digits and underscores in these names, so "worker-throw" becomes
// "worker_throw".
INSTANTIATE_TEST_SUITE_P(Faults, ClientCrash,
                         testing::Values(Fault{"null", "C0000005"}, Fault{"overflow", "C00000FD"},
                                         Fault{"worker-overflow", "C00000FD"}, Fault{"two-threads", "C0000005"},
                                         Fault{"throw", "40000015"}, Fault{"worker-throw", "40000015"}),
                         [](const auto& info) { return util::StringU::ReplaceAll(info.param.name, "-", "_"); });

// The program a user runs goes on past it; the test that caused it fails, through the program's log.
TEST(Crash, AThrowingUiTaskIsSurvivedAndFailsTheTest) {
    EXPECT_EQ(Crash("client", "task"), 0u);
    EXPECT_EQ(Content("Crash.data") + Content("box.txt"), "");
    // The macro takes in the failure that the log check raises, so this test passes only if that
    // failure occurs with this text.
    EXPECT_NONFATAL_FAILURE(test::CheckLogsForFaults(), "a task failed: nobody catches this");
}

TEST(Crash, TheViewerWritesItsOwnFilesAndNeitherReportsNorShowsABox) {
    ASSERT_TRUE(Crash("viewer", "null"));
    EXPECT_THAT(Content("playCrash.data"), HasSubstr("\nversion=9.8.7\n"));
    EXPECT_THAT(Content("playCrash.data"), Not(HasSubstr("source=")));
    EXPECT_EQ(base::IniFile(util::Path::GetPlayCrashTimePath()).GetText("CrashInfo", "funcType"), "C0000005");
    EXPECT_TRUE(Content("play.dmp.back").starts_with("MDMP"));
    EXPECT_THAT(Log(), testing::AllOf(HasSubstr("C0000005"), Not(HasSubstr("崩溃信息"))));
    EXPECT_EQ(Content("Crash.data") + Content("minidump.dmp") + Content("box.txt"), "");
}

TEST(Crash, AnEarlierDumpIsNeitherCopiedNorReported) {
    const std::string dump = util::Path::GetMiniDumpPath();
    ASSERT_TRUE(base::WriteFileSafe(dump, "earlier"));
    // Shared for reading only: while this handle is open nobody can open the file for writing, so
    // the crashing program cannot replace the earlier dump.
    const auto holder = base::AdoptFile(
        CreateFileW(U2W(dump).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));

    ASSERT_TRUE(Crash("client", "null"));
    EXPECT_FALSE(base::FileExists(dump + ".back"));
    // The report is still made, but without a dump, since the one on disk belongs to another
    // crash.
    EXPECT_FALSE(CachedCrash().isMember("dump"));
    EXPECT_EQ(Content("box.txt"), kBox);
}

TEST(Crash, ACrashInTheHandlerEndsTheProcessAndKeepsTheFirstCrashsFiles) {
    ASSERT_TRUE(Crash("client", "in-handler"));
    // The code is that of the first crash; the second one, inside the handler, must not overwrite
    // it.
    EXPECT_THAT(Content("Crash.data"), HasSubstr("ErrorCode : 40000015"));
}

TEST(Crash, ThreadsLeftRunningInADllDoNotHangTheExit) {
    // A hang would give no exit code at all, which differs from 0 and fails here.
    EXPECT_EQ(Crash("client", "none"), 0u);
    EXPECT_EQ(Content("Crash.data"), "");
}
