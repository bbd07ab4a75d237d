#include "main/CashierQuery.h"

#include "base/OutsideInput.h"

namespace cashier {
namespace {

constexpr int kLowerIosLevel = 8;

// The misspelling is the cashier's.
std::string PadType(bool ios) {
    return ios ? "&padType=IOS" : "&padType=ANDRIOD";
}

} // namespace

std::string PlatformQuery(BuyPlatform platform) {
    if (platform == BuyPlatform::Android || platform == BuyPlatform::AndroidFromPopup || platform == BuyPlatform::Ios)
        return PadType(platform == BuyPlatform::Ios);
    return {};
}

std::string RenewQuery(std::span<const PadInfo> pads) {
    std::string query = "&action=renew";
    if (pads.size() == 1) {
        const PadInfo& pad = pads.front();
        query += PadType(pad.IsIos()) + "&padCode=" + base::UrlEncode(pad.padCode) +
                 "&padGrade=" + base::UrlEncode(pad.padGrade);
    }
    return query;
}

std::string UpgradeQuery(const PadInfo& pad) {
    return PadType(IsUpgradableIos(pad)) + "&action=update" + "&padCode=" + base::UrlEncode(pad.padCode);
}

bool IsUpgradableIos(const PadInfo& pad) {
    return GetPadGradeLevel(pad.padGrade, pad.padType) == kLowerIosLevel;
}

} // namespace cashier
