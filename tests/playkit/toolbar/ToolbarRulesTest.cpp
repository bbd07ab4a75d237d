/*
 * Checks the rules that decide what a toolbar shows, where a window opens and how masked text is
 * edited, as plain function calls with no window. Most tests walk a table of inputs and expected
 * results, and the table's row is named in the failure message. Tool lists and rectangles are
 * first turned into text by two small helpers, so that a mismatch prints both sides in readable
 * form. The placement tests share two work areas, a main one at the origin and a lower one to its
 * left with negative x.
 */
#include "model/Placement.h"
#include "popups/MaskedText.h"
#include "toolbar/ToolTable.h"

#include <gtest/gtest.h>

using namespace playkit;
using enum ToolKind;

namespace {

std::string Numbers(const ToolList& list) {
    std::string text;
    for (const ToolKind kind : list)
        text += (text.empty() ? "" : ",") + std::to_string(static_cast<int>(kind));
    return text;
}

// RECT has no equality operator, so the four edges are compared as text; an empty optional becomes
// "none" and so differs from any rectangle.
std::string Text(const std::optional<RECT>& rect) {
    return rect ? testing::PrintToString(std::array{rect->left, rect->top, rect->right, rect->bottom}) : "none";
}

const RECT kMain{0, 0, 1920, 1040};
const RECT kLeftMonitor{-1280, 100, 0, 800};

} // namespace

TEST(ToolOrder, FollowsTheSettingAndFillsInTheRest) {
    // An empty setting gives the built-in order, the one row with 16. Otherwise the tools named
    // come first and the missing ones follow. 15, -1 and 99 are skipped, and " 2" is read despite
    // its space. In "3,4,3,5" the repeated 3 ends the reading, so 5 falls back among the rest; "x"
    // ends it at once, so 3 does too.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0,1,2,6,3,12,11,13,4,5,14,7,10,9,8,16"},
        {"3,4,5", "3,4,5,9,0,1,2,6,7,8,10,11,12,13,14"},
        {"3,4,3,5", "3,4,0,1,2,5,6,7,8,9,10,11,12,13,14"},
        {"14,15,-1,99, 2", "14,2,9,0,1,3,4,5,6,7,8,10,11,12,13"},
        {"x,3", "9,0,1,2,3,4,5,6,7,8,10,11,12,13,14"},
        {"14,13,12,11,10,9,8,7,6,5,4,3,2,1,0,7,7", "14,13,12,11,10,9,8,7,6,5,4,3,2,1,0"},
    };
    for (const auto& [setting, order] : cases)
        EXPECT_EQ(Numbers(AndroidToolOrder(setting)), order) << setting;
}

TEST(ToolOrder, WhatDoesNotFitMovesToTheMoreBar) {
    const ToolList seven{VolumeUp, VolumeDown, Rotate, Clipboard, Screenshot, Reboot, Shake};
    // 16 is the More button. Seven tools just fit in 336; with 300, five stay beside More, and
    // with 288 only four, as More needs room as well. A negative room still leaves More. Arrange
    // lands in neither bar, so {Gps, Arrange, More} has nothing left over and shows no More.
    const struct {
        ToolList order;
        int room;
        const char* rightBar;
        const char* moreBar;
    } cases[] = {
        {seven, 336, "0,1,2,3,4,6,8", ""},
        {seven, 300, "0,1,2,3,4,16", "6,8"},
        {seven, 288, "0,1,2,3,16", "4,6,8"},
        {seven, -10, "16", "0,1,2,3,4,6,8"},
        {{Gps, FactoryReset, Arrange, Shake, More}, 150, "9,16", "7,8"},
        // A more button with nothing to open.
        {{Gps, More}, 500, "9", ""},
        {{Gps, Arrange, More}, 100, "9", ""},
    };
    for (const auto& [order, room, rightBar, moreBar] : cases) {
        const ToolSplit split = SplitTools(order, room);
        EXPECT_EQ(Numbers(split.rightBar), rightBar) << room;
        EXPECT_EQ(Numbers(split.moreBar), moreBar) << room;
    }
}

TEST(WindowPlacement, ChoosesPlaceAndSize) {
    using enum ScreenDirect;
    const RECT wide{300, 200, 1000, 600};
    const RECT onLeftMonitor{-900, 150, -500, 750};
    const SIZE shared{400, 900};
    // The default size 424 by 704 is centred: (1920 - 424) / 2 = 748 and (1040 - 704) / 2 = 168. A
    // stored rectangle of the wrong shape swaps its sides about its centre: 700 by 400 around
    // (650, 400) becomes 450..850 by 50..750. It counts as in reach while its left is at least 60
    // inside the right edge and its top 40 above the bottom. Out of reach, it gives no place, or
    // the centre if there is a shared size.
    const struct {
        const char* what;
        PlacementWish wish;
        WorkAreas areas;
        std::optional<RECT> expected;
    } cases[] = {
        {"never saved", {}, {kMain}, RECT{748, 168, 1172, 872}},
        {"low screen, taskbar on top", {}, {{0, 40, 1024, 640}}, RECT{300, 40, 724, 640}},
        {"turned about its centre", {.stored = wide}, {kMain}, RECT{450, 50, 850, 750}},
        {"already of its shape", {.direct = Landscape, .stored = wide}, {kMain}, wide},
        {"barely in reach", {.stored = RECT{1860, 1000, 2261, 1701}}, {kMain}, RECT{1860, 1000, 2261, 1701}},
        {"too far right", {.stored = RECT{1861, 0, 2261, 700}}, {kMain}, std::nullopt},
        {"too far down", {.stored = RECT{0, 1001, 400, 1701}}, {kMain}, std::nullopt},
        {"its monitor is gone", {.stored = onLeftMonitor}, {kMain}, std::nullopt},
        {"its monitor is there", {.stored = onLeftMonitor}, {kMain, kLeftMonitor}, onLeftMonitor},
        {"always centred", {.useSavedPosition = false, .stored = wide}, {kMain}, RECT{760, 170, 1160, 870}},
        {"tall, for landscape",
         {.direct = Landscape, .stored = RECT{500, 100, 900, 800}},
         {kMain},
         RECT{350, 250, 1050, 650}},
        {"shared size",
         {.direct = Landscape, .stored = wide, .sharedSize = shared},
         {kMain},
         RECT{200, 200, 1100, 600}},
        {"shared, out of reach", {.stored = onLeftMonitor, .sharedSize = shared}, {kMain}, RECT{760, 70, 1160, 970}},
        {"shared, on a low monitor",
         {.stored = onLeftMonitor, .sharedSize = shared},
         {kMain, kLeftMonitor},
         RECT{-900, 100, -500, 800}},
    };
    for (auto [what, wish, areas, expected] : cases) {
        // The loop takes copies, so the default size can be filled in here once instead of in each
        // row.
        wish.defaultSize = {424, 704};
        EXPECT_EQ(Text(PlaceWindow(wish, areas)), Text(expected)) << what;
    }
}

TEST(WindowPlacement, KeepsTheTitleBarOnItsMonitor) {
    const WorkAreas areas{kMain, kLeftMonitor};
    // A top above the work area moves down to it and the height stays: -50..650 becomes 0..700.
    // The left monitor's own top, 100, counts for a window there. With true the window is first
    // shifted by 60 and 30. One that touches no area is centred on the first, and one without
    // width gives no result.
    EXPECT_EQ(Text(FitToDesktop({100, -50, 500, 650}, false, areas)), Text(RECT{100, 0, 500, 700}));
    EXPECT_EQ(Text(FitToDesktop({-900, 20, -500, 620}, false, areas)), Text(RECT{-900, 100, -500, 700}));
    EXPECT_EQ(Text(FitToDesktop({-900, 120, -500, 720}, true, areas)), Text(RECT{-840, 150, -440, 750}));
    EXPECT_EQ(Text(FitToDesktop({5000, 0, 5400, 700}, false, areas)), Text(RECT{760, 170, 1160, 870}));
    EXPECT_FALSE(FitToDesktop({10, 10, 10, 700}, false, areas));
}

TEST(MaskedText, FollowsEditsAnywhere) {
    // The number counts the characters after the caret, which are kept from the end of the old
    // text; stars before the caret stand for its beginning. In "*****" with 3 after the caret, the
    // last three are 密码b, the first star is a, and the star left over was typed. "***" with 2
    // after it has lost 密.
    const struct {
        const char* field;
        size_t afterCaret;
        const char* expected;
    } cases[] = {
        {"****x", 0, "a密码bx"}, {"*****", 0, "a密码b*"}, {"*****", 3, "a*密码b"}, {"**云\n**", 2, "a密云\n码b"},
        {"***", 0, "a密码"},     {"***", 2, "a码b"},      {"*xy*", 1, "axyb"},     {"", 0, ""},
        {"x", 9, "x"},
    };
    for (const auto& [field, afterCaret, expected] : cases)
        EXPECT_EQ(EditMasked("a密码b", field, afterCaret), expected) << field;
    // One star stands for one character, not one byte or UTF-16 unit, so the emoji adds a single
    // star.
    EXPECT_EQ(MaskOf("a密😀"), "***");
}
