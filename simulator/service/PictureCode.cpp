#include "simulator/service/PictureCode.h"

#include "base/Crypto.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <string_view>
#include <vector>

namespace sim {
namespace {

using Point = std::complex<float>;
using Colour = std::array<float, 3>;

constexpr int kWidth = 200;
constexpr int kHeight = 80;
constexpr size_t kDigitCount = 4;
constexpr int kMargin = 16;
constexpr int kCell = (kWidth - 2 * kMargin) / kDigitCount;
constexpr Colour kPaper{240, 245, 252};
constexpr std::array<Colour, kDigitCount> kInks{{{54, 56, 71}, {214, 64, 76}, {38, 110, 190}, {30, 130, 100}}};

// Each digit is one stroke through points "xy" of a grid that is 0 to 4 wide and 0 to 8 high.
constexpr std::array<std::string_view, 10> kStrokes{
    "10 30 42 46 38 18 06 02 10",       "12 30 38",    "01 10 30 41 43 08 48",
    "01 10 30 41 43 24 45 47 38 18 07", "38 30 06 46", "40 00 03 33 44 47 38 18 07",
    "30 10 02 07 18 38 47 45 34 14 05", "00 40 18",    "14 03 01 10 30 41 43 34 14 05 07 18 38 47 45 34",
    "18 38 46 41 30 10 01 03 14 34 43",
};

float DistanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const float part = std::norm(along) > 0 ? ((point - from) / along).real() : 0.0f;
    return std::abs(point - (from + along * std::clamp(part, 0.0f, 1.0f)));
}

// How much of the pixel the digit's stroke covers, from 0 to 1.
float Coverage(char digit, size_t place, Point pixel) {
    constexpr float kGridStep = 5.5f;
    constexpr float kHalfStroke = 3.0f;
    const auto number = static_cast<size_t>(digit - '0');
    const float tilt = 0.12f * (static_cast<float>((number + place) % 5) - 2);
    const Point centre(kMargin + kCell * (static_cast<float>(place) + 0.5f), kHeight / 2.0f);
    const std::string_view stroke = kStrokes[number];
    const auto corner = [&](size_t i) {
        const Point onGrid(static_cast<float>(stroke[i] - '2'), static_cast<float>(stroke[i + 1] - '4'));
        return centre + onGrid * std::polar(kGridStep, tilt);
    };

    float nearest = kWidth;
    for (size_t i = 0; i + 3 < stroke.size(); i += 3)
        nearest = std::min(nearest, DistanceToSegment(pixel, corner(i), corner(i + 3)));
    return std::clamp(kHalfStroke + 0.5f - nearest, 0.0f, 1.0f);
}

} // namespace

void PictureCode::Renew() {
    m_digits = base::RandomBytes(kDigitCount);
    for (char& digit : m_digits)
        digit = static_cast<char>('0' + static_cast<unsigned char>(digit) % 10);
}

std::string PictureCode::DrawPng() const {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto place = static_cast<size_t>(std::clamp((x - kMargin) / kCell, 0, int{kDigitCount} - 1));
            const float covered = Coverage(m_digits[place], place, {static_cast<float>(x), static_cast<float>(y)});
            for (size_t channel = 0; channel < kPaper.size(); ++channel)
                pixels.push_back(
                    static_cast<unsigned char>(std::lerp(kPaper[channel], kInks[place][channel], covered)));
        }
    }

    std::string png;
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    stbi_write_png_to_func(append, &png, kWidth, kHeight, kPaper.size(), pixels.data(), 0);
    return png;
}

} // namespace sim
