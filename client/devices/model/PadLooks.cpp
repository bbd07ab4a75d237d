/*
 * Turns device records and lossless state numbers into what is displayed, by ordered tests and
 * constant tables. In TileStateOf and StatusLookOf the first test that holds decides, so the order
 * of the tests is the priority. The looks are returned by reference to constants that live as long
 * as the program, so callers may keep them.
 */
#include "devices/model/PadLooks.h"

#include "base/Text.h"
#include "base/TextRules.h"
#include "base/Time.h"

#include <algorithm>

namespace {

constexpr uint32_t kName = 0xFF1E222B;
constexpr uint32_t kSystem = 0xFF8F9195;
constexpr uint32_t kPlain = 0xFF5D6066;
constexpr uint32_t kRed = 0xFFFF616A;
constexpr uint32_t kOrange = 0xFFFF9100;

constexpr StatusLook kDisabled{"禁用", 0xFFC0C0C0, 0xFFC1C2C4, kName, kSystem};
constexpr StatusLook kMaintenance{"维护", 0xFF205EFF, kPlain, kName, kSystem};
constexpr StatusLook kFaulty{"故障", kRed, kRed, kRed, kRed};
constexpr StatusLook kExpired{"已到期", kOrange, kOrange, kName, kSystem};
constexpr StatusLook kExpiring{"即将到期", kOrange, kOrange, kOrange, kOrange};
constexpr StatusLook kOnline{"在线", 0xFF00CEAD, kPlain, kName, kSystem};

constexpr uint32_t kAmber = 0xFFFF9929;
constexpr uint32_t kGreen = 0xFF00C400;

// Used for numbers that the table lacks. It has no retry text, so an unknown state never counts as
// failed.
constexpr LosslessLook kUnknownLossless{0, "准备迁移云数据", "", kAmber};
// A row with a fifth text counts as failed through LosslessLook::Failed, which is why 90 and 91 do
// as well. Leave that text out for any state that offers no retry.
constexpr LosslessLook kLosslessLooks[] = {
    {1, "准备迁移云数据", "待开始", kAmber},
    {2, "无损更换中", "准备备份", kAmber},
    {10, "无损更换中", "正在备份", kAmber},
    {11, "无损更换失败", "原云手机数据备份失败", kAmber, "重新备份"},
    {12, "无损更换中", "备份完成", kGreen},
    {30, "无损还原中", "还原中", kGreen},
    {31, "无损还原失败", "新云手机数据还原失败", kAmber, "重新还原"},
    {90, "无损更换失败", "取消中", kAmber, "重新还原"},
    {91, "无损更换失败", "已取消", kAmber, "重新还原"},
    {100, "无损更换完成", "完成", kGreen},
};

} // namespace

// Expiry comes first: an expired device shows as Expired even if it is also in maintenance or
// disabled.
TileState TileStateOf(const PadInfo& pad) {
    if (pad.IsExpired())
        return TileState::Expired;
    if (pad.showStatus == PadState::LosslessRenewal)
        return TileState::Lossless;
    if (pad.showStatus == PadState::BuyOver)
        return TileState::BuyOver;
    if (pad.isShowPadRenewalBtn == "1")
        return TileState::Fault;
    if (pad.IsInMaintenance())
        return TileState::Maintenance;
    if (pad.IsDisabled())
        return TileState::Disabled;
    return pad.IsDeepRestarting() ? TileState::DeepRestart : TileState::Normal;
}

const StatusLook& StatusLookOf(const PadInfo& pad, bool inExpireList) {
    if (pad.IsExpired())
        return kExpired;
    // Disabled is tested before maintenance here, but after it in TileStateOf. For a record where
    // both hold, the text says disabled while the tile state is Maintenance.
    if (pad.IsDisabled())
        return kDisabled;
    if (pad.IsInMaintenance())
        return kMaintenance;
    if (pad.IsFaulty())
        return kFaulty;
    return inExpireList || pad.showStatus == PadState::Expiring ? kExpiring : kOnline;
}

std::string TimeLeftText(const PadInfo& pad, int64_t nowMs) {
    // The difference is in milliseconds and the division drops the rest: 1999 ms left count as 1
    // second.
    return util::time::FormatDuration((pad.EndTime() - nowMs) / 1000);
}

bool IsSpeedBound(const PadInfo& pad) {
    return pad.bindStatus == 1 || pad.bindStatus == 2;
}

const LosslessLook& LosslessLookOf(int state) {
    const auto found = std::ranges::find(kLosslessLooks, state, &LosslessLook::state);
    return found == std::end(kLosslessLooks) ? kUnknownLossless : *found;
}

// Takes off at most one character, and only at the end: if # counts as special, "ab#" becomes
// "ab", "ab##" becomes "ab#", and "a#b" stays whole.
std::string CleanTypedName(std::string_view text) {
    const std::string cut = CommonUtil::LimitEditText(text);
    std::string_view rest = cut;
    while (!rest.empty()) {
        // The byte offset of the character about to be taken. Cutting there removes a character of
        // several bytes completely. In the test below, the character must be taken before `rest`
        // is checked for being empty, so the operands cannot change places.
        const size_t start = cut.size() - rest.size();
        if (!CommonUtil::IsNotSpecialChar(base::TakeCharacter(rest)) && rest.empty())
            return cut.substr(0, start);
    }
    return cut;
}
