// One picture of a screen recording in YUV 4:2:0, its three planes one after another. Once shared, it is read only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace playkit {

struct Picture {
    // The width is even. An odd height has a last chroma row of its own.
    Picture(int width, int height)
        : width(width), height(height), bytes(LumaSizeOf(width, height) + 2 * ChromaSizeOf(width, height)) {}

    // A black picture.
    static Picture Black(int width, int height) {
        Picture picture(width, height);
        std::fill(picture.bytes.begin(), picture.bytes.begin() + picture.LumaSize(), kBlackLuma);
        std::fill(picture.bytes.begin() + picture.LumaSize(), picture.bytes.end(), kNeutralChroma);
        return picture;
    }

    static size_t LumaSizeOf(int width, int height) { return static_cast<size_t>(width) * height; }
    static size_t ChromaSizeOf(int width, int height) { return static_cast<size_t>(width / 2) * ((height + 1) / 2); }

    size_t LumaSize() const { return LumaSizeOf(width, height); }
    int ChromaStride() const { return width / 2; }
    std::uint8_t* Y() { return bytes.data(); }
    std::uint8_t* U() { return bytes.data() + LumaSize(); }
    std::uint8_t* V() { return U() + ChromaSizeOf(width, height); }
    const std::uint8_t* Y() const { return bytes.data(); }
    const std::uint8_t* U() const { return bytes.data() + LumaSize(); }
    const std::uint8_t* V() const { return U() + ChromaSizeOf(width, height); }

    static constexpr std::uint8_t kBlackLuma = 16;
    static constexpr std::uint8_t kNeutralChroma = 128;

    int width;
    int height;
    std::vector<std::uint8_t> bytes;
    // Milliseconds of recording, without the pauses.
    std::int64_t timeMs = 0;
};

using SharedPicture = std::shared_ptr<const Picture>;

} // namespace playkit
