// What can be done to a device, which of it the menu offers, and where the menu opens. No Win32.
#pragma once

#include "devices/model/TileGrid.h"
#include "service/PadInfo.h"

enum class PadCommand {
    Play,
    // Opens the device's window to record the screen.
    Record,
    CopyPadCode,
    CopyBindingCode,
    Rename,
    Restart,
    FactoryReset,
    Upload,
    NetworkTest,
    NewDevice,
    Renew,
    Upgrade,
    RedBeans,
    Grant,
    Exchange,
    // These are on the tile only.
    Replace,
    MarkAbnormal,
    CancelLossless,
    RetryLossless,
};

enum class MenuItemState { Hidden, Disabled, Enabled };

// `gradeKnown`: the service still lists the device's grade.
MenuItemState MenuItemStateOf(PadCommand command, const PadInfo& pad, bool gradeKnown);

// Why the device cannot take a new identity; empty when it can.
std::string_view NewDeviceRefusal(const PadInfo& pad);

// The iPhone grades.
bool IsIphoneLevel(const PadInfo& pad);
// The one whose restart takes so long that it is marked and watched.
bool RestartsSlowly(const PadInfo& pad);

// A menu of that size opened at a point: downwards and to the right where there is room, and never off the screen.
GridBox PlaceMenu(int x, int y, int width, int height, const GridBox& workArea);
// A submenu beside its menu, ending at the bottom of the item that opened it.
GridBox PlaceSubmenu(const GridBox& menu, int itemBottom, int width, int height, const GridBox& workArea);
