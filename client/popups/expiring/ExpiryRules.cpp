#include "popups/expiring/ExpiryRules.h"

#include "base/Text.h"

namespace {

constexpr int kMostVisibleRows = 4;
constexpr int kRowHeight = 66;
constexpr int kContentAroundTiles = 320;

} // namespace

ExpiryLayout ChooseExpiryLayout(size_t kinds) {
    if (kinds <= 1)
        return {1, 46, 240, 376, false};
    if (kinds == 2)
        return {2, 58, 116, 386, false};
    const int rows = static_cast<int>((kinds + 2) / 3);
    return {3, 58, 74, std::min(rows, kMostVisibleRows) * kRowHeight + kContentAroundTiles, rows > kMostVisibleRows};
}

std::string MakeRenewParameters(const PadExpireData& data) {
    const ExpirePadInfo* most = nullptr;
    for (const ExpirePadInfo& entry : data.list) {
        if (!most || entry.expirePadNum > most->expirePadNum)
            most = &entry;
    }
    const ExpirePadInfo none;
    const ExpirePadInfo& chosen = most ? *most : none;
    // The service's own spelling.
    const char* padType = chosen.android ? "ANDRIOD" : "IOS";
    const std::string padCode = data.padNum > 1 ? std::string() : chosen.padCode;
    return base::Format("&action=%s&origin=renewTips&padType=%s&goodsType=%d&padCode=%s&padGrade=%s&padBigType=%d",
                        "renew", padType, chosen.goodsType, padCode.c_str(), chosen.padGrade.c_str(),
                        chosen.padBigType);
}

bool MayShowAgain(const ShowingCount& recorded, const std::string& today, int dailyLimit) {
    return recorded.day != today || recorded.count < dailyLimit;
}

ShowingCount CountShowing(const ShowingCount& recorded, const std::string& today) {
    return {today, recorded.day == today ? recorded.count + 1 : 1};
}
