// The search for the secrets that the client may have let out: in what it reported to the service, as the reports
// come, and, once it has ended, in every file written since the soak started and in the soak's log. The soak's
// thread alone uses it.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace test {
class Simulator;
}

namespace soak {

// What the simulator saw of the client, kept over its restarts. The simulator remembers only its latest requests, so
// the reports among them are searched as they are taken, and only their counts are kept.
class Seen {
public:
    // Notes the secrets handed out so far and searches the reports sent since the last call, and the command lines of
    // the programs that run now, for them, the passwords and the texts typed; prints each one found. Called before
    // the simulator can forget a report; when it has forgotten some all the same, says so.
    // The record files of the transfers are searched too, since a finished transfer takes its record away, and the
    // files of the browser's profiles that changed since the last call, since a start of the browser clears them.
    // `observe` sees each request that is new since the last call.
    void Take(const test::Simulator& simulator, const std::vector<std::string>& passwords,
              const std::vector<std::string>& typed, const std::function<void(const Json::Value&)>& observe);
    // The simulator has started again and holds no request of before.
    void Restarted() { m_lastRequests.clear(); }

    const std::set<std::string>& Secrets() const { return m_secrets; }
    // How many command lines and how many of each kind of report were searched, as words.
    std::string Searched() const;
    bool Found() const { return m_found; }
    bool Lost() const { return m_lost; }

private:
    // Where the client's telemetry posts, by the end of the path.
    struct Route {
        const char* path;
        const char* what;
    };
    static constexpr std::array kRoutes{Route{"/report/events", "event reports"},
                                        Route{"/monitor/MetricPush", "metric pushes"}};

    std::set<std::string> m_secrets;
    // A key of each request that the simulator held at the last call, oldest first.
    std::vector<size_t> m_lastRequests;
    // Searches the browser's profiles for what changed since the last look.
    void LookIntoProfiles(const std::vector<std::pair<std::string, std::string>>& needles);

    std::array<size_t, kRoutes.size()> m_searched{};
    size_t m_commandLines = 0;
    size_t m_records = 0;
    // Each file of the browser's profiles as it was last searched: its last write and its size.
    std::map<std::wstring, std::pair<uint64_t, uint64_t>> m_profileFiles;
    size_t m_profileLooks = 0;
    bool m_found = false;
    bool m_lost = false;
};

// Whether none of the passwords, the secrets handed out and the texts typed is in a file written since `since` or in
// the soak's log, and none was in a report; prints each one found and what was looked through. `passedOver` holds
// files of the soak's own making, which are not searched.
bool LeavesNoSecret(const std::vector<std::string>& passwords, const Seen& seen, const std::vector<std::string>& typed,
                    const FILETIME& since, const std::string& passedOver);

} // namespace soak
