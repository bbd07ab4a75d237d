// What a tile or row shows for a device record: plain tables, without Win32.
#pragma once

#include "service/PadInfo.h"
#include "shell/LosslessProgress.h"

#include <optional>

enum class TileState {
    Loading = 0,
    Add = 1,
    Fault = 2,
    Disabled = 3,
    Maintenance = 4,
    Lossless = 6,
    BuyOver = 7,
    DeepRestart = 8,
    Normal = 9,
    Expired = 10,
};

TileState TileStateOf(const PadInfo& pad);

// Colours are 0xAARRGGBB.
struct StatusLook {
    std::string_view text;
    uint32_t flagColor;
    uint32_t textColor;
    uint32_t nameColor;
    uint32_t systemColor;
};

const StatusLook& StatusLookOf(const PadInfo& pad, bool inExpireList);

// "1天1小时", until this account loses the device.
std::string TimeLeftText(const PadInfo& pad, int64_t nowMs);
bool IsSpeedBound(const PadInfo& pad);

// How a device takes part in group control. A lost one follows no more: its stream has ended.
enum class PadLink { None, Synced, SecondWindow, Macro, Lost };

struct LosslessLook {
    int state;
    std::string_view title;
    std::string_view detail;
    uint32_t detailColor;
    // Only a renewal that has failed has one.
    std::string_view retry;

    bool Failed() const { return !retry.empty(); }
};

const LosslessLook& LosslessLookOf(int state);

// What stays of a name while it is being typed.
std::string CleanTypedName(std::string_view text);
