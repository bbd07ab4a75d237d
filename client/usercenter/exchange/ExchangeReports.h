// The statistics of the exchange window, as plain functions of what the window holds: the confirmation of an
// exchange and what became of each device. No Win32. UI thread.
#pragma once

#include "base/Json.h"
#include "service/api/ExchangeRecords.h"
#include "usercenter/exchange/ExchangeRows.h"

#include <vector>

namespace exchange {

// What an exchange is reported with, besides its devices.
struct ReportContext {
    // "batch" or "one".
    std::string from;
    bool android = true;
    // The apps that the user keeps, joined with ",".
    std::string packages;
    // The chosen areas, joined with ",".
    std::string areas;
    // The chosen reasons, joined with ",".
    std::string reasons;
};

// The confirmation of a lossless exchange; `fromBatch` says which menu the window came from.
Json::Value LosslessConfirmReport(const std::vector<const ExchangeRow*>& pending, bool fromBatch);
// The confirmation of a further attempt at a normal exchange, with the devices still to go.
Json::Value RetryConfirmReport(const std::vector<const ExchangeRow*>& pending, const ReportContext& context);
// One device that the service exchanged.
Json::Value ExchangedReport(const std::vector<const ExchangeRow*>& pending, const RenewalInfo& result,
                            const ReportContext& context);

} // namespace exchange
