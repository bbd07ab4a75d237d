// A copy of a part of the screen, as the user sees it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace driver {

// 0xRRGGBB.
using Rgb = uint32_t;

// Whether no channel differs by more than `tolerance`.
bool IsNear(Rgb a, Rgb b, int tolerance);

class Screenshot {
public:
    // Of the whole screen.
    Screenshot();
    explicit Screenshot(const RECT& area);

    // The point is in screen pixels. Throws Failure when it is outside the area.
    Rgb Pixel(POINT point) const;
    // What was taken, in screen pixels: the area asked for, within the screen.
    const RECT& Area() const { return m_area; }
    // Row by row from the top.
    const std::vector<Rgb>& Pixels() const { return m_pixels; }
    // How many pixels are near that colour.
    size_t Count(Rgb colour, int tolerance = 0) const;
    // Throws Failure when the file cannot be written.
    void SavePng(const std::string& path) const;

    bool operator==(const Screenshot& other) const { return m_pixels == other.m_pixels; }

private:
    RECT m_area{};
    std::vector<Rgb> m_pixels;
};

// Of the area once its painting has caught up: taken again until two in a row are alike, and at most a few times,
// since a moving picture never rests.
Screenshot SettledScreenshot(const RECT& area);

// Saves it as NAME.png in the folder of shots (TESSARUNE_SHOTS, else the program folder's `shots`), and returns its
// path. Throws Failure when the file cannot be written.
std::string SaveInShots(const Screenshot& screenshot, const std::string& name);

} // namespace driver
