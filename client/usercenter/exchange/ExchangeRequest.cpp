/*
 * Builds the name and value pairs of one exchange request from the pending codes and, for Android,
 * the chosen apps, systems and areas.
 */
#include "usercenter/exchange/ExchangeRequest.h"

namespace {

// What "replacedIdc" says of the new devices' areas.
constexpr const char* kKeepArea = "2";
constexpr const char* kChosenArea = "1";
constexpr const char* kAnyArea = "3";

} // namespace

api::ExchangeParameters ExchangeRequest(const ExchangeRows& rows, const ExchangeOptions& options,
                                        const ChosenApps& apps, const ExchangeChoice& choice) {
    const std::string codes = rows.PendingCodes(choice.platform);
    if (codes.empty())
        return {};
    const bool android = choice.platform == ExchangePlatform::Android;
    // iPhones have no apps, systems or areas to choose.
    const std::string roms = android ? options.Roms() : std::string();
    const std::string areas = android ? options.Areas() : std::string();
    api::ExchangeParameters parameters{
        {"renewalType", "2"},
        {"padCodes", codes},
        {"packageNames", android ? apps.Packages() : std::string()},
        {"migratingDesktopIcon", android && choice.keepDesktopApps ? "true" : "false"},
    };
    // Systems and areas are left out when none is chosen, rather than sent empty.
    if (!roms.empty())
        parameters.emplace_back("roms", roms);
    if (!areas.empty())
        parameters.emplace_back("areaIdcIds", areas);
    // Keeping the areas comes first, then a choice of areas. Two chosen areas with ids 5 and 7
    // send areaIdcIds "5,7" and "1" here; no choice sends "3".
    parameters.emplace_back("replacedIdc", options.KeepsArea() ? kKeepArea : !areas.empty() ? kChosenArea : kAnyArea);
    return parameters;
}
