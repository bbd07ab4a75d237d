// The icons on the simulated phone's home screen. Any thread.
#pragma once

#include "device/Canvas.h"

namespace sim {

inline constexpr float kIconSize = 52;

struct App {
    std::string_view name;
    Gradient tile;
    void (*drawGlyph)(Canvas&);
};

// Two rows of four.
std::span<const App> HomeApps();
std::span<const App> DockApps();

void DrawIcon(Canvas& canvas, const App& app, Point topLeft);

} // namespace sim
