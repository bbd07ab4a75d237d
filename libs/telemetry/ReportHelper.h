// Measures how long start-up, the device page and its first pictures take, and reports it as statistics events
// (docs/telemetry.md). Any thread.
#pragma once

#include "base/Guarded.h"
#include "base/Singleton.h"

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

enum class PadPictureKind { ServiceScreenshot = 0, LivePreview = 1, PaasScreenshot = 2 };

class ReportHelper : public vokt::singleton<ReportHelper> {
public:
    using Clock = std::function<std::int64_t()>; // milliseconds since 1970
    using Sink = std::function<void(const std::string& keyword, const Json::Value& params)>;

    // With the system's clock, into util::Report.
    ReportHelper();
    ReportHelper(Clock clock, Sink sink) : m_clock(std::move(clock)), m_sink(std::move(sink)) {}

    void MarkAppStart();
    void MarkLoginShow();
    // How long start-up stood still for a box; the first positive value is taken off the times that follow.
    void MarkMainShow(std::int64_t blockedMs);
    // Launch times mean something only when nobody had to type: the login switches them on when it was automatic.
    void SetEnabled(bool enabled);
    // When the main window shows; once per run.
    void ReportLaunchTimes();

    void ReportPadPageShow(int groupId, int padCount, int pageSize, int totalPages, bool tileMode);
    void ReportPadPageFail(int groupId, int pageSize, int totalPages, int code, const std::string& text);

    // Each replaces its set of devices whose first picture is awaited. When all have a result, the stream report goes
    // out, once for each page shown.
    void SetStreamPads(const std::vector<int>& padIds);
    void SetCapturePads(const std::vector<int>& padIds);
    void OnPadStreamResult(int padId, bool success, std::int64_t startMs, std::int64_t elapsedMs, PadPictureKind kind);
    // Sends the stream report without waiting any longer.
    void ReportPadStream();

private:
    struct Launch {
        std::int64_t appStart = 0;
        std::int64_t loginShown = 0;
        std::int64_t blockedMs = 0;
        bool enabled = false;
        bool reported = false;
    };

    struct Pictures {
        std::set<int> streams;
        std::set<int> captures;
        std::map<int, Json::Value> results;
        bool reported = false;
    };

    const Clock m_clock;
    const Sink m_sink;
    base::Guarded<Launch> m_launch;
    base::Guarded<Pictures> m_pictures;
};
