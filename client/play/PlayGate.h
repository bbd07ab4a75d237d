// Decides whether a device may be played, and words the refusal. Pure.
#pragma once

#include "service/PadInfo.h"

#include <optional>
#include <set>
#include <vector>

struct PlayRefusal {
    std::string text;
    // Empty for the box's own.
    std::string title;
};

struct SyncSelection {
    std::vector<PadInfo> pads;
    bool hasMacroRunning = false;
};

struct PlayCircumstances {
    int windowCount = 0;
    bool hasRecordingWindow = false;
    // On the device that is to be played.
    bool macroRunning = false;
    std::string maintenanceNotice;
    // Not positive when unknown.
    double memoryGB = 0;
    // Only in synchronised mode.
    std::optional<SyncSelection> sync;
};

// Nothing when the device may be played.
std::optional<PlayRefusal> CheckPlay(const PadInfo& pad, const PlayCircumstances& now);
// Nothing when there is room for one more viewer.
std::optional<PlayRefusal> CheckWindowLimit(int windowCount);

// The devices that must not be restarting when this one is played. Only some iPhones have any.
std::set<std::string> PadsToAskAbout(const PadInfo& pad, const PlayCircumstances& now);
