// A scene as text, for people and for scripts.
#pragma once

#include <string>

#include "driver/Scene.h"

namespace driver {

std::string Summarise(const Control& control);
std::string Summarise(const Window& window);
// Each window on a line, with the controls that have a name or a text below it.
std::string Summarise(const Scene& scene);

// The kit windows and their controls as a JSON array, one control to a line.
std::string FormatTree(const Scene& scene);

} // namespace driver
