// Makes a fault that a catch-all of the programs survives fail the test that caused it: in this process through
// base::SetFaultObserver, and in the programs that a test starts through the marker in their logs, which the check
// looks for when each test ends. TestMain installs both.
#pragma once

#include <string>
#include <vector>

namespace test {

void FailTestsOnFaults();

// Fails the running test once for each marker that the logs gained since the last look. The check looks at each
// test's start and end too.
void CheckLogsForFaults();

// Every line of the programs' logs that tells of a fault they survived, for those who run the programs outside a test.
std::vector<std::string> LoggedFaults();

// While it lives, the faults of this process are kept for the test to look at, and fail nothing.
class CaughtFaults {
public:
    CaughtFaults();
    ~CaughtFaults();
    CaughtFaults(const CaughtFaults&) = delete;
    CaughtFaults& operator=(const CaughtFaults&) = delete;

    // Oldest first.
    std::vector<std::string> Texts() const;
};

} // namespace test
