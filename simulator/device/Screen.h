// Renders the frames of one simulated phone at one size. One thread at a time.
#pragma once

#include "device/HomeScreen.h"

#include <vector>

namespace sim {

// What a phone shows.
struct Scene {
    std::string padCode;
    std::string typedText;
    int rotation = 0;           // Quarter turns clockwise of the content in the portrait frame.
    std::vector<Point> touches; // Where the fingers are or last were, as fractions of the portrait frame.
    bool touching = false;
    bool motion = false; // Drifting grain over everything, which costs as many bits as a game does.

    bool operator==(const Scene&) const = default;
};

class Screen {
public:
    // The portrait frame's size in pixels.
    Screen(int width, int height) : m_width(width), m_height(height), m_frame(width, height) {}

    // Top row first; valid until the next call.
    std::span<const Color> Render(const Scene& scene, std::uint16_t frameNumber);

private:
    void UpdateBackground(const Scene& scene);
    void AddGrain(std::uint16_t frameNumber);
    void DrawTouches(const Scene& scene);
    void DrawFrameNumber(std::uint16_t frameNumber, int rotation);

    int m_width;
    int m_height;
    Canvas m_frame;
    // The upright home screen without its texts, kept so that a key stroke costs little.
    std::vector<Color> m_home;
    // The home screen with `m_texts`, turned by `m_rotation`.
    std::vector<Color> m_background;
    HomeTexts m_texts;
    int m_rotation = 0;
    std::vector<Color> m_grain;
};

} // namespace sim
