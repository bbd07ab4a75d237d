// The pictures that the camera's stages hand on. Plain values, any thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace camera {

// Planar I420 in one buffer: Y (width x height), then U and V (width/2 x height/2 each), rows without padding.
// Width and height are even.
struct I420Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> data;

    I420Picture() = default;
    I420Picture(int width, int height)
        : width(width), height(height), data(static_cast<std::size_t>(width) * height * 3 / 2) {}

    std::size_t LumaSize() const { return static_cast<std::size_t>(width) * height; }
    std::span<std::uint8_t> Y() { return {data.data(), LumaSize()}; }
    std::span<std::uint8_t> U() { return {data.data() + LumaSize(), LumaSize() / 4}; }
    std::span<std::uint8_t> V() { return {data.data() + LumaSize() * 5 / 4, LumaSize() / 4}; }
    std::span<const std::uint8_t> Y() const { return {data.data(), LumaSize()}; }
    std::span<const std::uint8_t> U() const { return {data.data() + LumaSize(), LumaSize() / 4}; }
    std::span<const std::uint8_t> V() const { return {data.data() + LumaSize() * 5 / 4, LumaSize() / 4}; }
};

// A frame as a camera delivers it: RGB24 with blue first, the bottom row first, each row padded to 4 bytes.
struct RgbFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    static constexpr int StrideOf(int width) { return (width * 3 + 3) & ~3; }
};

} // namespace camera
