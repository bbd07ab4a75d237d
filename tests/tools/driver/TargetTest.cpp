/*
 * Checks how a Target's text and its In and Having parts choose controls from a scene built by
 * hand, with no real window. TwoWindows numbers the controls through rect.left, and the cases
 * compare those numbers in order.
 */
#include "driver/Target.h"

#include <gmock/gmock.h>

namespace driver {
namespace {

// Each control's rectangle begins at its number, by which the cases name it.
Scene TwoWindows() {
    // Braced lists are evaluated from left to right, so the first window gets 0 and 1 and the
    // second 2 to 9.
    LONG number = 0;
    const auto control = [&](int depth, std::string name, std::string text = {}) {
        return Control{.name = std::move(name), .text = std::move(text), .rect = {number++}, .depth = depth};
    };
    return {{.controls = {control(0, "box"), control(1, "btn_more", "更多 #1")}},
            {.controls = {control(0, "box"), control(1, "box"), control(2, "tile"), control(3, "name", "PAD01"),
                          control(3, "btn_more"), control(2, "tile"), control(3, "name", "PAD02"),
                          control(3, "btn_more")}}};
}

TEST(DriverTarget, PicksControlsTopmostFirst) {
    // An index counts matches from 0: btn_more matches 1, 6 and 9, so #2 is 9 and #3 is nothing.
    // In "text=#1#0" just the last # starts an index. A control is not inside itself, so box in
    // box gives 3 alone.
    const std::pair<Target, std::vector<LONG>> cases[] = {
        {"BTN_more", {1, 6, 9}},
        {"btn", {}},
        {"btn_more#2", {9}},
        {"btn_more#3", {}},
        {"text=PAD", {5, 8}},
        {"text=PAD#1", {8}},
        {"text=#1#0", {1}},
        {Target("btn_more").In("box"), {1, 6, 9}},
        {Target("box").In("box"), {3}},
        {Target("btn_more#0").In("tile#1"), {9}},
        {Target("btn_more").In(Target("tile").Having("text=PAD01")), {6}},
        {Target("name").Having("text=PAD02"), {8}},
    };
    for (const auto& [target, expected] : cases) {
        std::vector<LONG> found;
        for (const Control& control : target.Matches(TwoWindows()))
            found.push_back(control.rect.left);
        EXPECT_EQ(found, expected) << target.Description();
    }
}

TEST(DriverTarget, TellsPointsFromTexts) {
    EXPECT_EQ(Target("-5,70").FixedPoint().value().x, -5);
    // The comma alone does not make a point.
    EXPECT_FALSE(Target("text=1,000").FixedPoint());
}

} // namespace
} // namespace driver
