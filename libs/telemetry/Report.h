// Sends statistics, network and crash events to the service and keeps what it could not send for the next start
// (docs/telemetry.md). Any thread; no call waits for the network or fails towards its caller.
#pragma once

#include "base/Singleton.h"
#include "telemetry/Outbox.h"

#include <cstdint>
#include <string>

namespace util {

class Report : public vokt::singleton<Report> {
public:
    Report();
    ~Report();

    // `params` is empty or a JSON text; any other text is sent as a string. Does nothing without a keyword.
    void ReportStatInfo(const std::string& keyword, const std::string& params = {});
    void ReportCtlNetwork(const std::string& type, const std::string& message, const std::string& code,
                          const std::string& padCode);
    // True when the event is in the cache on return, so that the process may end or the files be deleted. The event
    // carries the dump only when that has at most 4 MiB.
    bool ReportCrashInfo(const std::string& text, const std::string& dumpPath, const std::string& crashTime,
                         const std::string& funcType, const std::string& memory);

    // Queues what earlier runs left in the cache.
    void ResendCache();
    // Ends the thread. Unsent events, and those reported from now on, go to the cache.
    void Stop();

    // {"key":"value"} and {"key":number}
    static std::string MakeParam(const std::string& key, const std::string& value);
    static std::string MakeIntParam(const std::string& key, std::int64_t value);

private:
    void Queue(Json::Value event);

    telemetry::Outbox m_outbox;
};

} // namespace util
