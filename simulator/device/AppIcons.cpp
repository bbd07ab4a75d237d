/*
 * Draws the home screen's icons from plain shapes, without image files. Two fixed tables pair a
 * name and a tile gradient with a glyph function, and DrawIcon moves the canvas origin to the
 * icon's corner, paints shadow and tile, then calls that function. Glyphs therefore use the tile's
 * own coordinates, 0 to 52 with y downwards, and their order of calls is the order of layers.
 */
#include "device/AppIcons.h"

#include <cmath>
#include <numbers>

namespace sim {
namespace {

constexpr Color kWhite = 0xFFFFFFFF;
constexpr Color kInk = 0xFF363847;
constexpr Point kMiddle{kIconSize / 2, kIconSize / 2};

// Point `step` of `steps` on a circle round the icon's middle.
Point OnCircle(float radius, int step, int steps) {
    // Step 0 is straight up and the steps run clockwise: with radius 10, step 0 of 8 is (26, 16)
    // and step 2 is (36, 26).
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(steps);
    return {kMiddle.x + radius * std::sin(angle), kMiddle.y - radius * std::cos(angle)};
}

void Handset(Canvas& canvas) {
    canvas.Stroke({{15.5, 17}, {16.5, 23}, {19.5, 28.5}, {23.5, 32.5}, {29, 35.5}, {35, 36.5}}, 5.5, kWhite);
    canvas.Stroke({{16.8, 16}, {19, 20}}, 8, kWhite);
    canvas.Stroke({{32, 33}, {36, 35.2}}, 8, kWhite);
}

void Bubble(Canvas& canvas) {
    canvas.RoundBox({11, 13, 30, 23}, 10, kWhite);
    // The tail starts and ends inside the box, so only its tip near (16, 39) shows below the
    // bubble.
    canvas.Stroke({{21, 34}, {16, 39}, {17, 32}}, 3, kWhite);
    for (const float x : {19.F, 26.F, 33.F})
        canvas.Disc({x, 24.5}, 2, 0xFF3B8BFF);
}

void Compass(Canvas& canvas) {
    canvas.Ring(kMiddle, 15, 2.5, kWhite);
    // The faint half of the needle comes first, so that the solid half covers the joint in the
    // middle.
    canvas.Stroke({kMiddle, {20, 32}}, 4.5, WithAlpha(kWhite, 0.55F));
    canvas.Stroke({kMiddle, {32, 20}}, 4.5, kWhite);
}

void Camera(Canvas& canvas) {
    canvas.RoundBox({10, 17, 32, 22}, 5, kWhite);
    canvas.RoundBox({19, 13, 14, 8}, 3, kWhite);
    canvas.Ring({26, 28}, 6, 2.8F, kInk);
    canvas.Disc({36.5, 22}, 1.4F, 0xFFFFB020);
}

void Flower(Canvas& canvas) {
    constexpr Color kPetals[] = {0xFFFFB020, 0xFF8BD346, 0xFF22C3D6, 0xFF4C7DFF, 0xFFB05CF2, 0xFFFF5C8A};
    // The count of 6 must match both the colours and the division of the circle. Neighbouring
    // centres are 9 apart and the discs 15 wide, so the translucent petals overlap and their
    // colours blend.
    for (int petal = 0; petal < 6; ++petal)
        canvas.Disc(OnCircle(9, petal, 6), 7.5, WithAlpha(kPetals[petal], 0.82F));
}

void Notes(Canvas& canvas) {
    // One stroke draws both stems and the beam; the next thickens the beam.
    canvas.Stroke({{21.5, 35}, {21.5, 17}, {35.5, 14}, {35.5, 32}}, 2.6F, kWhite);
    canvas.Stroke({{22.5, 18}, {34.5, 15.5}}, 4.5, kWhite);
    canvas.Disc({18, 35}, 4.8F, kWhite);
    canvas.Disc({32, 32}, 4.8F, kWhite);
}

void Gamepad(Canvas& canvas) {
    constexpr Color kButtons = 0xFF7A52F0;
    // The radius is half the height, which makes both ends full half circles.
    canvas.RoundBox({9, 16, 34, 21}, 10.5, kWhite);
    canvas.Stroke({{15, 26.5}, {22, 26.5}}, 2.4F, kButtons);
    canvas.Stroke({{18.5, 23}, {18.5, 30}}, 2.4F, kButtons);
    canvas.Disc({35.5, 24}, 2, kButtons);
    canvas.Disc({31, 29}, 2, kButtons);
}

void Gear(Canvas& canvas) {
    canvas.Ring(kMiddle, 8.5, 6, kWhite);
    // The ring covers 5.5 to 11.5 from the middle. Each tooth starts at 10, within the ring, so no
    // gap opens between them.
    for (int tooth = 0; tooth < 8; ++tooth)
        canvas.Stroke({OnCircle(10, tooth, 8), OnCircle(13, tooth, 8)}, 5, kWhite);
}

void Dial(Canvas& canvas) {
    canvas.Disc(kMiddle, 17, kWhite);
    // Both hands are one stroke, bent at the middle; the disc drawn next covers the bend.
    canvas.Stroke({{26, 15}, kMiddle, {33, 30}}, 2.4F, kInk);
    canvas.Disc(kMiddle, 2.2F, 0xFFFF9F1A);
}

void Sheet(Canvas& canvas) {
    canvas.RoundBox({14, 11, 24, 30}, 4, kWhite);
    // Each line runs from x 20 to its listed end at that end's height; the last is shorter, as at
    // the close of a paragraph.
    for (const Point end : {Point{32, 19.5}, Point{32, 26}, Point{27, 32.5}})
        canvas.Stroke({{20, end.y}, end}, 2.2F, 0xFFFFB020);
}

void SunAndCloud(Canvas& canvas) {
    // The sun goes first, so that the cloud hides part of it.
    canvas.Disc({33, 20}, 8, 0xFFFFD84D);
    canvas.Disc({23, 26}, 8, kWhite);
    canvas.RoundBox({10, 26, 30, 12}, 6, kWhite);
}

void Bag(Canvas& canvas) {
    // The handle is a whole ring centred on the bag's top edge; its lower half disappears into the
    // body of the same white.
    canvas.Ring({26, 19}, 6, 2.4F, kWhite);
    canvas.RoundBox({13, 19, 26, 21}, 5, kWhite);
    canvas.Stroke({{20.5, 28}, {23, 31}, {26, 32}, {29, 31}, {31.5, 28}}, 2.2F, 0xFFFF8A2B);
}

const App kHomeApps[] = {
    {"游戏", {0xFF9B7BFF, 0xFF6A3FE8}, Gamepad},     {"相册", {0xFFFFFFFF, 0xFFEEF1F7}, Flower},
    {"音乐", {0xFFFF6FB1, 0xFFE6338A}, Notes},       {"应用商店", {0xFFFFB347, 0xFFFF8A1F}, Bag},
    {"天气", {0xFF5CC6FF, 0xFF2B8CF2}, SunAndCloud}, {"时钟", {0xFF4A4E63, 0xFF25273A}, Dial},
    {"便签", {0xFFFFD557, 0xFFFFB020}, Sheet},       {"设置", {0xFFA3ABBD, 0xFF6F778C}, Gear},
};

const App kDockApps[] = {
    {"电话", {0xFF5BE584, 0xFF1FB857}, Handset},
    {"信息", {0xFF63B0FF, 0xFF2F78F5}, Bubble},
    {"浏览器", {0xFF3EDBD0, 0xFF12A3C4}, Compass},
    {"相机", {0xFF9AA6C8, 0xFF66739C}, Camera},
};

} // namespace

// The span points into a static table, so it stays valid for the whole run.
std::span<const App> HomeApps() {
    return kHomeApps;
}

std::span<const App> DockApps() {
    return kDockApps;
}

void DrawIcon(Canvas& canvas, const App& app, Point topLeft) {
    constexpr float kCorner = 13;
    canvas.SetOrigin(topLeft);
    // The shadow lies 1.5 units lower and is painted first, so the tile leaves only its lower rim
    // in view.
    canvas.RoundBox({0, 1.5, kIconSize, kIconSize}, kCorner, WithAlpha(0, 0.14F));
    canvas.RoundBox({0, 0, kIconSize, kIconSize}, kCorner, app.tile);
    app.drawGlyph(canvas);
    // Sets the origin to zero, not to what it was before; a caller with an origin of its own must
    // set it again.
    canvas.SetOrigin({});
}

} // namespace sim
