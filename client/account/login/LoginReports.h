// What the account windows tell the service's telemetry. UI thread.
#pragma once

#include "service/ServiceResult.h"

// A failed request, as a metric. Does nothing for an empty step.
void ReportLoginFailure(const std::string& step, const ServiceResult& reply);

// The two events that describe this computer when a login window opens.
void ReportLoginWindowShown();
