// Pushes error and state metrics to the service (docs/telemetry.md). Any thread; no call waits for the network.
#pragma once

#include "base/Singleton.h"
#include "telemetry/Outbox.h"

#include <cstdint>
#include <string>

class MainReport : public vokt::singleton<MainReport> {
public:
    MainReport();

    // Does nothing without a module or a step. The text must hold no secret and nothing that the user typed.
    void PushMetric(const std::string& module, const std::string& step, int code, const std::string& text,
                    const std::string& padCode = {});
    // A metric of the streaming module.
    void ReportSdkError(const std::string& step, int value, const std::string& data, const std::string& padCode);

    // For a module that knows no more of the user than the id; base::SetCurrentUser does as well.
    static void SetUserId(std::int64_t id);

    // Drops what was not pushed and ends the thread, until the next metric.
    void Stop();

private:
    const std::string m_processGuid;
    telemetry::Outbox m_outbox;
};
