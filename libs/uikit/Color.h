// Colours and the arithmetic of premultiplied pixels. Any thread.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

// 0xAARRGGBB, not premultiplied. 0 paints nothing.
using Color = std::uint32_t;
// 0xAARRGGBB with the colours multiplied by alpha: in memory, B G R A.
using Pixel = std::uint32_t;

// What controls look like until a style says otherwise.
inline constexpr Color kWhite = 0xFFFFFFFF;
inline constexpr Color kInk = 0xFF363847;
inline constexpr Color kFaintInk = 0xFFADAFB5;
inline constexpr Color kHairline = 0xFFE7E8EE;
inline constexpr Color kAccent = 0xFFFF616A;

constexpr unsigned AlphaOf(Color color) {
    return color >> 24;
}
constexpr Color WithAlpha(Color color, unsigned alpha) {
    return (color & 0xFFFFFF) | alpha << 24;
}

// GDI's 0x00BBGGRR.
constexpr std::uint32_t ToColorRef(Color color) {
    return (color >> 16 & 0xFF) | (color & 0xFF00) | (color & 0xFF) << 16;
}

// Multiplies all four channels by amount / 255, rounding to nearest.
constexpr Pixel Fade(Pixel pixel, unsigned amount) {
    const auto fadePair = [amount](std::uint32_t pair) {
        const std::uint32_t product = (pair & 0x00FF00FF) * amount + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return fadePair(pixel) | fadePair(pixel >> 8) << 8;
}

constexpr Pixel Premultiply(Color color) {
    return Fade(WithAlpha(color, 255), AlphaOf(color));
}
constexpr Pixel Over(Pixel top, Pixel bottom) {
    return top + Fade(bottom, 255 - AlphaOf(top));
}
// `from` at amount 0, `to` at 255.
constexpr Pixel Mix(Pixel from, Pixel to, unsigned amount) {
    return from - Fade(from, amount) + Fade(to, amount);
}

// RRGGBB (opaque) or AARRGGBB, with or without a leading '#'.
inline std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    Color color = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, color, 16).ptr != end)
        return std::nullopt;
    return text.size() == 6 ? WithAlpha(color, 255) : color;
}

} // namespace ui
