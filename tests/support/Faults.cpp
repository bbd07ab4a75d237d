/*
 * Turns survived faults into test failures along two paths. Those of this process reach the one
 * observer, which is FailTest, or Keep while a CaughtFaults lives. Those of other programs are
 * read out of the log folder: OnTestStart notes each log's length, and later looks report the
 * markers beyond it.
 */
#include "support/Faults.h"

#include "base/Faults.h"
#include "base/Files.h"
#include "base/Guarded.h"
#include "base/Process.h"

#include <gtest/gtest.h>

#include <map>

namespace test {
namespace {

base::Guarded<std::vector<std::string>>& Caught() {
    static base::Guarded<std::vector<std::string>> caught;
    return caught;
}

void FailTest(const std::string& text) {
    ADD_FAILURE() << "the program survived a fault: " << text;
}

void Keep(const std::string& text) {
    Caught().Lock()->push_back(text);
}

// Where the client, its viewers and the play library write their logs when they run from this folder.
std::string LogFolder() {
    return base::ProgramFolder() + "tessarunedata\\Logs\\";
}

// How much of each log has been looked at.
base::Guarded<std::map<std::string, size_t>>& Seen() {
    static base::Guarded<std::map<std::string, size_t>> seen;
    return seen;
}

// Each with the name of its log. Moves `seen` to the ends of the logs.
std::vector<std::string> FaultLines(std::map<std::string, size_t>& seen) {
    std::vector<std::string> lines;
    for (const std::string& name : base::ListFiles(LogFolder())) {
        const std::string text = base::ReadTextFile(LogFolder() + name).value_or("");
        // A log that appeared during the test has no entry yet, so `seen[name]` starts at 0 and it
        // is read whole. With 100 noted, a marker at 130 is reported and one at 90 is not.
        for (size_t at = text.find(base::kFaultMarker, seen[name]); at != std::string::npos;
             at = text.find(base::kFaultMarker, at + 1)) {
            // On the log's first line rfind finds nothing, and adding 1 to npos wraps to 0, the
            // start of the text.
            const size_t start = text.rfind('\n', at) + 1;
            lines.push_back(name + " tells of a fault that the program survived: " +
                            text.substr(start, text.find_first_of("\r\n", at) - start));
        }
        seen[name] = text.size();
    }
    return lines;
}

class FaultsInLogs : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        auto seen = Seen().Lock();
        seen->clear();
        for (const std::string& name : base::ListFiles(LogFolder()))
            (*seen)[name] = base::ReadTextFile(LogFolder() + name).value_or("").size();
    }

    void OnTestEnd(const testing::TestInfo&) override { CheckLogsForFaults(); }
};

} // namespace

void FailTestsOnFaults() {
    base::SetFaultObserver(FailTest);
    // The list of listeners takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FaultsInLogs);
}

void CheckLogsForFaults() {
    for (const std::string& line : FaultLines(*Seen().Lock()))
        ADD_FAILURE() << line;
}

std::vector<std::string> LoggedFaults() {
    // A map of its own leaves the tests' marks in Seen untouched.
    std::map<std::string, size_t> fromTheStart;
    return FaultLines(fromTheStart);
}

CaughtFaults::CaughtFaults() {
    Caught().Lock()->clear();
    base::SetFaultObserver(Keep);
}

CaughtFaults::~CaughtFaults() {
    // Puts FailTest back whatever stood before, so the lives of two CaughtFaults must not overlap.
    base::SetFaultObserver(FailTest);
}

std::vector<std::string> CaughtFaults::Texts() const {
    return Caught().Snapshot();
}

} // namespace test
