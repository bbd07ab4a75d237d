// What is appended to the cashier's address to open it in a given state. No Win32.
#pragma once

#include "service/PadInfo.h"

#include <span>

// The wParam of WM_PC_SWITCH_PLATFORM. Other numbers leave the choice to the cashier.
enum class BuyPlatform { Android = 0, Ios = 1, ActivationCode = 2, AndroidFromPopup = 3 };

namespace cashier {

inline constexpr char kSpeedQuery[] = "&action=speed";

std::string PlatformQuery(BuyPlatform platform);
// Only a single device is named.
std::string RenewQuery(std::span<const PadInfo> pads);
std::string UpgradeQuery(const PadInfo& pad);

// The one iPhone grade that has a higher one above it.
bool IsUpgradableIos(const PadInfo& pad);

} // namespace cashier
