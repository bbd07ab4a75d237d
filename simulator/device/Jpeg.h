// Writes a picture as a JPEG file's bytes. Any thread.
#pragma once

#include "device/Canvas.h"

#include <string>

namespace sim {

// `pixels` has the top row first.
std::string EncodeJpeg(std::span<const Color> pixels, int width, int height);

} // namespace sim
