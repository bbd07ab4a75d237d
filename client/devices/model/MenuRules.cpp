/*
 * Decides from a device's record which commands its menu offers, and works out where a menu and
 * its submenu open. The command rules combine maintenance, ownership, renewal and the level that
 * GetPadGradeLevel returns. The placing functions are pure arithmetic, so all boxes passed to one
 * call must share the same coordinates and unit.
 */
#include "devices/model/MenuRules.h"

#include <algorithm>

namespace {

constexpr int kVip = 1;
constexpr int kSvip = 3;
constexpr int kGvip = 5;
constexpr int kKvip = 6;
constexpr int kXvip = 7;
constexpr int kIphone = 8;
constexpr int kIphonePlus = 9;
constexpr std::string_view kUnrenewableGrade = "15";

int LevelOf(const PadInfo& pad) {
    return GetPadGradeLevel(pad.padGrade, pad.padType);
}

// Hidden wins: with `shown` false, `enabled` does not matter.
MenuItemState State(bool shown, bool enabled) {
    return !shown ? MenuItemState::Hidden : enabled ? MenuItemState::Enabled : MenuItemState::Disabled;
}

} // namespace

bool IsIphoneLevel(const PadInfo& pad) {
    return LevelOf(pad) == kIphone || LevelOf(pad) == kIphonePlus;
}

bool RestartsSlowly(const PadInfo& pad) {
    return LevelOf(pad) == kIphonePlus;
}

MenuItemState MenuItemStateOf(PadCommand command, const PadInfo& pad, bool gradeKnown) {
    const bool operable = !pad.IsInMaintenance() && pad.IsEnabled();
    const bool own = !pad.IsGrantedToUser();
    const int level = LevelOf(pad);
    const bool belowTopGrade = pad.Grade() < kXvip;

    switch (command) {
    case PadCommand::Play:
    case PadCommand::Record:
    case PadCommand::Restart:
    case PadCommand::FactoryReset:
    case PadCommand::Exchange:
        return State(true, operable);
    case PadCommand::Rename:
        return State(true, own);
    case PadCommand::Upload:
        return State(own, operable);
    case PadCommand::NewDevice:
        return State(own, !pad.IsInMaintenance() && !pad.IsDisabled());
    case PadCommand::Renew:
        return State(gradeKnown && !pad.autoRenewal && own && pad.padGrade != kUnrenewableGrade, true);
    case PadCommand::Upgrade:
        return State(!pad.autoRenewal && own && level != kIphonePlus && belowTopGrade, true);
    case PadCommand::RedBeans:
        return State(gradeKnown && (level == kVip || level == kGvip || level == kKvip), true);
    case PadCommand::Grant:
        return State(!IsIphoneLevel(pad), operable);
    // Commands without a case, such as the copying ones and the network test, stay enabled even in
    // maintenance. A new command lands here too until it gets a case.
    default:
        return MenuItemState::Enabled;
    }
}

// A '1' anywhere in `expand` lifts the refusal whatever the level. The texts are literals, so the
// returned view stays valid.
std::string_view NewDeviceRefusal(const PadInfo& pad) {
    constexpr std::pair<int, std::string_view> kByLevel[] = {
        {kVip, "VIP云手机不支持该功能!"},
        {kGvip, "GVIP云手机不支持该功能!"},
        {kKvip, "KVIP云手机不支持该功能!"},
        {kSvip, "SVIP云手机不支持该功能!"},
    };
    if (pad.expand.find('1') != std::string::npos)
        return {};
    for (const auto& [level, text] : kByLevel) {
        if (level == LevelOf(pad))
            return text;
    }
    return "此云手机不支持该功能!";
}

GridBox PlaceMenu(int x, int y, int width, int height, const GridBox& workArea) {
    // Opens to the left when the right side is too narrow: with the work area ending at 1920, x
    // 1800 and width 200, only 120 are left, so the menu starts at 1600.
    const int left = workArea.right - x < width ? x - width : x;
    // Sliding up along the pointer keeps every item in view, where opening upwards would cut the menu short.
    const bool opensUp = y + height > workArea.bottom && y - height >= workArea.top;
    // In a work area from 0 to 1000 with y 700, a height of 900 fits neither way, so the menu
    // slides up to 100. A height of 1200 would give -200, which becomes 0, and the bottom is then
    // cut to 1000.
    const int top = std::max(workArea.top, opensUp ? y - height : std::min(y, workArea.bottom - height));
    return {left, top, left + width, std::min(top + height, workArea.bottom)};
}

GridBox PlaceSubmenu(const GridBox& menu, int itemBottom, int width, int height, const GridBox& workArea) {
    // One unit stays free between the two menus on either side: a menu ending at 500 gets its
    // submenu at 501.
    const int left = menu.right + 1 + width > workArea.right ? menu.left - 1 - width : menu.right + 1;
    // The bottom is fixed, so a lack of room above shortens the box: an item ending at 100 under a
    // work area top of 0 gives a height of 100, even if 300 was asked for.
    return {left, std::max(workArea.top, itemBottom - height), left + width, itemBottom};
}
