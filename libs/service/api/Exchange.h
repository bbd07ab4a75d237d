// The requests of exchanging devices for new ones, and of the app market whose apps the new devices keep.
#pragma once

#include "service/Request.h"
#include "service/api/ExchangeRecords.h"

#include <utility>

namespace api {

// The service's answers to a lossless check that still need the user's word: with a wait, or at once.
inline constexpr int kLosslessNeedsWait = 1106220;
inline constexpr int kLosslessNeedsConfirm = 1106221;
inline constexpr int kMarketPageSize = 100;

enum class MarketKind { Game = 0, Software = 1 };

// The installed apps of those devices.
Request<std::vector<PadAppInfo>> RequestInstalledApps(const std::vector<int>& padIds);
Request<RenewalCdlOptInfo> RequestRenewalOptions(const std::string& padCodes);
// The parameters in the order that the service reads them.
using ExchangeParameters = std::vector<std::pair<std::string, std::string>>;
Request<RenewalResults> RequestExchange(const ExchangeParameters& parameters);
// Asks which of the devices can move their data, or, confirmed, starts the moves.
Request<RenewalResults> RequestLosslessExchange(const std::string& padCodes, bool confirmed);
Request<std::vector<GameInfo>> RequestMarketApps(int page, const std::string& name, MarketKind kind);
Request<std::vector<HotSearchItem>> RequestHotSearches();

} // namespace api
