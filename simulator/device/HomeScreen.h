// Paints the simulated phone's home screen, upright. Any thread.
#pragma once

#include "device/Canvas.h"

#include <string>

namespace sim {

struct HomeTexts {
    std::string typed;
    std::string time;
    std::string date;

    bool operator==(const HomeTexts&) const = default;
};

// All that never changes. The code also chooses the wallpaper; a canvas wider than high gets the landscape layout.
void DrawHomeScreen(Canvas& canvas, const std::string& padCode);
void DrawHomeTexts(Canvas& canvas, const HomeTexts& texts);

} // namespace sim
