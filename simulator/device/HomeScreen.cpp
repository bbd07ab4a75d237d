/*
 * Paints the home screen in layers, each over the one before: wallpaper, status icons, upright
 * marker, device card, apps, dock. The texts have a function of their own and go on top of that
 * picture. Both functions take positions from the same margin, card corner and pane width, which
 * keeps the typed text inside the card. Helpers that move the canvas origin put it back, since
 * later drawing counts from the canvas corner.
 */
#include "device/HomeScreen.h"

#include "device/AppIcons.h"
#include "device/ScreenMarks.h"

#include <cmath>
#include <numeric>

namespace sim {
namespace {

constexpr Color kWhite = 0xFFFFFFFF;
constexpr float kMargin = 18;
constexpr Point kCardCorner{kMargin, 156};
constexpr std::size_t kColumns = 4;

struct Wallpaper {
    Color zenith;
    Color horizon;
    Color sun;
    Color ground; // Dark, since the frame number is read against it.
};

constexpr Wallpaper kWallpapers[] = {
    {0xFF123A63, 0xFF4FC3C0, 0xFFE9FFF4, 0xFF0A2338}, {0xFF14524F, 0xFF9BD39A, 0xFFFBFFD9, 0xFF0A2A2A},
    {0xFF1D4FB8, 0xFF8CCBFA, 0xFFFFFFFF, 0xFF0D2150}, {0xFF4A2372, 0xFFF7A968, 0xFFFFF1C9, 0xFF271236},
    {0xFF2B2F7E, 0xFFF29A9C, 0xFFFFE9C4, 0xFF1B1740}, {0xFF1A1C4E, 0xFF9384F0, 0xFFF3E8FF, 0xFF110F30},
};

bool IsLandscape(const Canvas& canvas) {
    return canvas.Width() > canvas.Height();
}

void DrawWallpaper(Canvas& canvas, const std::string& padCode) {
    // The same code gives the same picture each time. For "AC1" the sum is 65 + 67 + 49 = 181:
    // wallpaper 181 % 6 = 1, counted from 0, and a ridge shift of 181 % 7 = 6.
    const unsigned seed = std::accumulate(padCode.begin(), padCode.end(), 0U);
    const Wallpaper& colors = kWallpapers[seed % std::size(kWallpapers)];
    const float width = canvas.Width();
    const float horizon = canvas.Height() * 0.74F;

    canvas.Clear({colors.zenith, colors.horizon}, horizon + 40);
    const Point sun{width * (IsLandscape(canvas) ? 0.3F : 0.72F), horizon + 2};
    canvas.Glow(sun, 170, WithAlpha(colors.sun, 0.55F));
    canvas.Disc(sun, 24, colors.sun);

    constexpr int kRidges = 3;
    for (int ridge = 0; ridge < kRidges; ++ridge) {
        const auto depth = static_cast<float>(ridge);
        // y grows downwards, so each later ridge lies lower and is painted over the foot of the
        // earlier ones. On a canvas 640 high they are 35.2 apart.
        const float level = horizon + 10 + depth * canvas.Height() * 0.055F;
        const float phase = depth * 2.3F + static_cast<float>(seed % 7);
        const auto curve = [=](float x) {
            return level + 13 * std::sin(x / 62 + phase) + 5 * std::sin(x / 27 + 2 * phase);
        };
        const Color crest = Mix(Mix(colors.horizon, colors.zenith, 0.5F), colors.ground, 0.15F + 0.27F * depth);
        // The two sines rise at most 13 + 5 = 18 above `level`, so the gradient starts at the
        // highest point the crest can reach.
        canvas.Below(curve, level - 18, {crest, colors.ground});
    }
}

void DrawStatusIcons(Canvas& canvas) {
    canvas.SetOrigin({canvas.Width() - kMargin - 72, 10});
    // Each bar ends at 10.5, whatever its height: the first is 6.6 + 3.9, the last 0 + 10.5.
    for (const float bar : {0.F, 1.F, 2.F, 3.F})
        canvas.RoundBox({bar * 4.2F, 6.6F - bar * 2.2F, 2.8F, 3.9F + bar * 2.2F}, 0.9F, kWhite);
    canvas.Stroke({{22.5, 3.6F}, {25.5, 1.6F}, {29, 1}, {32.5, 1.6F}, {35.5, 3.6F}}, 1.7F, kWhite);
    canvas.Stroke({{25, 6.4F}, {27, 5}, {29, 4.6F}, {31, 5}, {33, 6.4F}}, 1.7F, kWhite);
    canvas.Disc({29, 9}, 1.6F, kWhite);
    canvas.RoundBox({43, 0, 22, 11}, 3.2F, WithAlpha(kWhite, 0.4F));
    canvas.RoundBox({66, 3.5, 1.8F, 4}, 0.9F, WithAlpha(kWhite, 0.5F));
    canvas.RoundBox({44.3F, 1.3F, 16, 8.4F}, 2.2F, kWhite);
    canvas.SetOrigin({});
}

void DrawUprightMarker(Canvas& canvas) {
    canvas.SetOrigin(MarkerCentre(canvas.Width(), canvas.Height()));
    canvas.Disc({}, kMarkerRadius + 4, WithAlpha(kWhite, 0.18F));
    canvas.Disc({}, kMarkerRadius, kMarkerColor);
    canvas.Stroke({{0, 8}, {0, -8}}, 2.8F, kWhite);
    canvas.Stroke({{-6, -2.5}, {0, -8.5}, {6, -2.5}}, 2.8F, kWhite);
    canvas.SetOrigin({});
}

// In landscape the clock and the card take the left half, and the apps the right.
float PaneWidth(const Canvas& canvas) {
    // A 360 x 640 canvas gives 360 - 36 = 324, a 640 x 360 one 320 - 36 = 284.
    return (IsLandscape(canvas) ? canvas.Width() / 2 : canvas.Width()) - 2 * kMargin;
}

void DrawDeviceCard(Canvas& canvas, const std::string& padCode) {
    const float width = PaneWidth(canvas);
    canvas.SetOrigin(kCardCorner);
    canvas.RoundBox({0, 0, width, 88}, 18, WithAlpha(kWhite, 0.17F));
    canvas.Disc({20, 23}, 4, 0xFF4BE58A);
    canvas.Text("云手机 " + padCode, {32, 11, width - 44, 24}, {.size = 15, .bold = true});
    canvas.RoundBox({12, 44, width - 24, 32}, 11, WithAlpha(kWhite, 0.93F));
    canvas.SetOrigin({});
}

// `area` gives the columns' extent and, as its height, the distance between the rows.
void DrawApps(Canvas& canvas, std::span<const App> apps, Box area, bool named) {
    // An area 324 wide that starts at 18 has columns of 81. The app with index 5 falls in row 1,
    // column 1, and its cell starts at 18 + 81 = 99.
    const float column = area.width / kColumns;
    for (std::size_t index = 0; index < apps.size(); ++index) {
        const std::size_t row = index / kColumns;
        const float left = area.left + column * static_cast<float>(index % kColumns);
        const float top = area.top + area.height * static_cast<float>(row);
        DrawIcon(canvas, apps[index], {left + (column - kIconSize) / 2, top});
        if (named) {
            canvas.Text(apps[index].name, {left, top + kIconSize + 4, column, 18},
                        {.size = 11.5, .align = TextStyle::Align::Centre});
        }
    }
}

} // namespace

void DrawHomeScreen(Canvas& canvas, const std::string& padCode) {
    const float pane = PaneWidth(canvas);
    const float appsLeft = canvas.Width() - kMargin - pane;

    DrawWallpaper(canvas, padCode);
    DrawStatusIcons(canvas);
    DrawUprightMarker(canvas);
    DrawDeviceCard(canvas, padCode);
    // In portrait the apps have to clear the card, which ends at 156 + 88 = 244; in landscape they
    // stand beside it and can start higher.
    DrawApps(canvas, HomeApps(), {appsLeft, IsLandscape(canvas) ? 58.F : 270.F, pane, 90}, true);

    const Box dock{appsLeft, canvas.Height() - 106, pane, 76};
    canvas.RoundBox(dock, 24, WithAlpha(kWhite, 0.15F));
    // A row distance of 0 suits a single row: a fifth dock app would land on top of the first.
    DrawApps(canvas, DockApps(), {dock.left, dock.top + (dock.height - kIconSize) / 2, dock.width, 0}, false);
}

void DrawHomeTexts(Canvas& canvas, const HomeTexts& texts) {
    canvas.Text(texts.time, {kMargin + 4, 4, 60, 22}, {.size = 12, .bold = true});
    canvas.Text(texts.time, {kMargin + 4, 46, 200, 72}, {.size = 60});
    canvas.Text(texts.date, {kMargin + 8, 118, 200, 22}, {.size = 14});

    const bool empty = texts.typed.empty();
    // The white field starts 12 in from the card's edge and the text another 12, hence 24 on the
    // left and 48 off the width.
    canvas.Text(empty ? "输入的文字会显示在这里" : texts.typed,
                {kCardCorner.x + 24, kCardCorner.y + 44, PaneWidth(canvas) - 48, 31},
                {.size = 13, .color = empty ? 0xFF7A7E94 : 0xFF363847});
}

} // namespace sim
