#include "uikit/render/Bitmap.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

namespace ui {
namespace {

constexpr int kChannels = 4;
// Pictures come from the network too, and a few bytes can claim any size.
constexpr long long kMaxPixels = 64 << 20;

Bitmap Blank(int width, int height, bool hasAlpha) {
    return {width, height, hasAlpha, Pixels(static_cast<size_t>(width) * height)};
}

// The filter overshoots at hard edges, and blending relies on no colour exceeding its alpha.
Pixel LimitToAlpha(Pixel pixel) {
    const unsigned alpha = AlphaOf(pixel);
    const auto channel = [&](int shift) { return std::min(pixel >> shift & 0xFF, alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, Color mask) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX));
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr) ||
        static_cast<long long>(width) * height > kMaxPixels)
        return std::nullopt;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load_from_memory(data, size, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!rgba || width <= 0 || height <= 0)
        return std::nullopt;

    Bitmap bitmap = Blank(width, height, false);
    const stbi_uc* source = rgba.get();
    for (Pixel& pixel : bitmap.pixels) {
        const Color color = Color{source[3]} << 24 | source[0] << 16 | source[1] << 8 | source[2];
        pixel = color == mask ? 0 : Premultiply(color);
        bitmap.hasAlpha |= AlphaOf(pixel) != 255;
        source += kChannels;
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height)
        return {};
    const int channels = hasAlpha ? 4 : 3;
    std::vector<unsigned char> rows;
    rows.reserve(pixels.size() * channels);
    for (const Pixel pixel : pixels) {
        const unsigned alpha = hasAlpha ? AlphaOf(pixel) : 255;
        // Back from premultiplied, rounding to nearest; a clear pixel keeps no colour.
        const auto channel = [&](int shift) {
            const unsigned value = pixel >> shift & 0xFF;
            return static_cast<unsigned char>(alpha == 0 ? 0 : std::min(255U, (value * 255 + alpha / 2) / alpha));
        };
        rows.insert(rows.end(), {channel(16), channel(8), channel(0)});
        if (hasAlpha)
            rows.push_back(static_cast<unsigned char>(alpha));
    }
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, channels, rows.data(), width * channels))
        return {};
    return png;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap resized = Blank(std::max(newWidth, 1), std::max(newHeight, 1), hasAlpha);
    if (pixels.empty())
        return resized;
    // Clamped edges: zero edges would put a dark or translucent rim round every opaque picture.
    stbir_resize_uint8_generic(reinterpret_cast<const unsigned char*>(pixels.data()), width, height, 0,
                               reinterpret_cast<unsigned char*>(resized.pixels.data()), resized.width, resized.height,
                               0, kChannels, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_MITCHELL,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    if (hasAlpha)
        std::ranges::transform(resized.pixels, resized.pixels.begin(), LimitToAlpha);
    return resized;
}

Bitmap Bitmap::Turned(int quarterTurns) const {
    Bitmap turned = *this;
    if (quarterTurns & 1) {
        std::swap(turned.width, turned.height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                turned.Row(x)[height - 1 - y] = Row(y)[x];
        }
    }
    if (quarterTurns & 2)
        std::ranges::reverse(turned.pixels);
    return turned;
}

Bitmap Bitmap::Cropped(int left, int top, int newWidth, int newHeight) const {
    Bitmap cropped = Blank(newWidth, newHeight, hasAlpha);
    for (int y = 0; y < newHeight; ++y)
        std::copy_n(Row(top + y) + left, newWidth, cropped.Row(y));
    return cropped;
}

} // namespace ui
