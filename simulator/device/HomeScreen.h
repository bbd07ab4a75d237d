// Paints the still part of the simulated phone's screen, upright. Any thread.
#pragma once

#include "device/Canvas.h"

#include <string>

namespace sim {

struct HomeContent {
    std::string padCode; // Also chooses the wallpaper.
    std::string typedText;
    std::string time;
    std::string date;

    bool operator==(const HomeContent&) const = default;
};

// A canvas wider than high gets the landscape layout.
void DrawHomeScreen(Canvas& canvas, const HomeContent& content);

} // namespace sim
