/*
 * Turns the pending rows, an exchange's result and the report context into JSON for the
 * statistics. The functions keep no state and only read the rows through the pointers they are
 * given, so those rows must still exist during the call.
 */
#include "usercenter/exchange/ExchangeReports.h"

#include "base/Text.h"

namespace exchange {
namespace {

// The statistics have the ids one after the other, without a separator.
std::string RunOfIds(const std::vector<const ExchangeRow*>& rows) {
    // Ids 12 and 34 give "1234".
    std::string ids;
    for (const ExchangeRow* row : rows)
        ids += std::to_string(row->userPadId);
    return ids;
}

} // namespace

Json::Value LosslessConfirmReport(const std::vector<const ExchangeRow*>& pending, bool fromBatch) {
    return base::JsonObject({{"isLossless", 1},
                             {"from", fromBatch ? "batch_operation_menu" : "pad_function_menu"},
                             {"userPadIds", RunOfIds(pending)}});
}

Json::Value RetryConfirmReport(const std::vector<const ExchangeRow*>& pending, const ReportContext& context) {
    Json::Value params = base::JsonObject({{"from", context.from}});
    // Set as an array up front, so that without pending rows the field is still there as an empty
    // list.
    params["userPadIds"] = Json::Value(Json::arrayValue);
    for (const ExchangeRow* row : pending)
        params["userPadIds"].append(std::to_string(row->userPadId));
    // The list comes into being with the first append, so pgkList is missing for iPhones and when
    // no package is named.
    if (context.android) {
        for (const std::string& package : base::SplitFields(context.packages, ",")) {
            if (!package.empty())
                params["pgkList"].append(package);
        }
    }
    return params;
}

Json::Value ExchangedReport(const std::vector<const ExchangeRow*>& pending, const RenewalInfo& result,
                            const ReportContext& context) {
    // The ids are those of all rows in `pending`, while grades, versions and packages come from
    // the one result. Packages and areas are blanked for iPhones, which have no such choice.
    return base::JsonObject({{"from", context.from},
                             {"userPadIds", RunOfIds(pending)},
                             {"orgarea", ""},
                             {"orgPadLv", result.grade},
                             {"orgSysVer", result.romVersion},
                             {"orgPgkList", context.android ? context.packages : ""},
                             {"padLv", result.padGrade},
                             {"sysVer", result.newRomVersion},
                             {"area", context.android ? context.areas : ""},
                             {"pgkList", result.newPackageNames},
                             {"reason", context.reasons}});
}

} // namespace exchange
