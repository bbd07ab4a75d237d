// The search, once the client has ended, for the secrets that it may have let out: in every file written since the
// soak started, in what it reported to the service and in the soak's log. The soak's thread alone uses it.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace test {
class Simulator;
}

namespace soak {

// What the simulator saw of the client, kept over its restarts for the search for secrets.
struct Seen {
    std::vector<std::string> secrets;
    // Each report's path and parameters.
    std::vector<std::pair<std::string, std::string>> reports;
};

// Adds the secrets that the simulator handed out and the reports that it was sent, before a restart forgets them.
void KeepWhatTheSimulatorSaw(const test::Simulator& simulator, Seen& seen);

// Whether none of the passwords, the secrets handed out and the texts typed is in a file written since `since`,
// in a report or in the soak's log; prints each one found and what was looked through.
bool LeavesNoSecret(const std::vector<std::string>& passwords, const Seen& seen, const std::vector<std::string>& typed,
                    const FILETIME& since);

} // namespace soak
