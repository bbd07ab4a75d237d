/*
 * Copies a part of the screen into memory as one block of colours, which can then be probed,
 * counted, compared or written as a PNG. The constructor does the reading from the screen; the
 * other methods work on its copy, which later painting does not change. SettledScreenshot compares
 * such copies to wait until painting rests, and SaveInShots picks the folder and leaves the
 * writing to SavePng.
 */
#include "driver/Screenshot.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "base/Files.h"
#include "base/Handles.h"
#include "base/Process.h"
#include "driver/Failure.h"
#include "driver/Scene.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace driver {
namespace {

using namespace std::chrono_literals;

constexpr auto kRetakeInterval = 100ms;
constexpr int kMostRetakes = 5;

RECT WholeScreen() {
    // With several monitors these can be negative, so the right and bottom edges are reckoned from
    // them.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

} // namespace

bool IsNear(Rgb a, Rgb b, int tolerance) {
    // With a tolerance of 8, 0x102030 is near 0x182030, whose red differs by 8, but not near
    // 0x192030, whose red differs by 9.
    return std::ranges::all_of(std::initializer_list<int>{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) <= tolerance;
    });
}

Screenshot::Screenshot() : Screenshot(WholeScreen()) {}

Screenshot::Screenshot(const RECT& area) {
    const RECT whole = WholeScreen();
    IntersectRect(&m_area, &area, &whole);
    BITMAPINFO format{};
    // The negative height puts the top row first, as Pixel counts them. At 32 bits a row has no
    // padding, so the block can be copied whole below.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), Width(m_area), -Height(m_area), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const base::UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const base::UniqueMemoryDc memory(CreateCompatibleDC(nullptr));
    const base::WindowDc screen(nullptr);
    const base::ScopedSelect selected(memory.get(), bitmap.get());
    if (!bitmap || !BitBlt(memory.get(), 0, 0, Width(m_area), Height(m_area), screen.get(), m_area.left, m_area.top,
                           SRCCOPY | CAPTUREBLT))
        throw Failure("the screen cannot be read");
    m_pixels.assign(static_cast<Rgb*>(bits), static_cast<Rgb*>(bits) + Width(m_area) * Height(m_area));
    // The fourth byte carries no colour; left in, it could make two pictures that look the same
    // compare as different.
    for (Rgb& pixel : m_pixels)
        pixel &= 0xFFFFFF;
}

Rgb Screenshot::Pixel(POINT point) const {
    if (!PtInRect(&m_area, point))
        throw Failure("the point is outside the screenshot");
    // In an area 200 wide that starts at (100, 50), the point (103, 52) is at 2 * 200 + 3 = 403.
    return m_pixels[(point.y - m_area.top) * Width(m_area) + point.x - m_area.left];
}

size_t Screenshot::Count(Rgb colour, int tolerance) const {
    return std::ranges::count_if(m_pixels, [&](Rgb pixel) { return IsNear(pixel, colour, tolerance); });
}

void Screenshot::SavePng(const std::string& path) const {
    std::string channels;
    channels.reserve(m_pixels.size() * 3);
    for (const Rgb pixel : m_pixels)
        channels.append({static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)});
    std::string png;
    const auto append = [](void* out, void* bytes, int size) {
        static_cast<std::string*>(out)->append(static_cast<char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(append, &png, Width(m_area), Height(m_area), 3, channels.data(), 0) ||
        !base::WriteFileSafe(path, png))
        throw Failure("cannot write " + path);
}

Screenshot SettledScreenshot(const RECT& area) {
    Screenshot latest(area);
    for (int i = 0; i < kMostRetakes; ++i) {
        std::this_thread::sleep_for(kRetakeInterval);
        // The new picture is taken before the old one is moved out, and becomes the result even
        // when no two were alike.
        const Screenshot former = std::exchange(latest, Screenshot(area));
        if (former == latest)
            break;
    }
    return latest;
}

std::string SaveInShots(const Screenshot& screenshot, const std::string& name) {
    // A variable that is set but empty counts as not set.
    const std::string named = base::EnvironmentVariable("TESSARUNE_SHOTS");
    const std::string folder = named.empty() ? base::ProgramFolder() + "shots" : named;
    const std::string path = folder + "/" + name + ".png";
    base::EnsureFolder(folder);
    screenshot.SavePng(path);
    return path;
}

} // namespace driver
