#include "device/ScreenMarks.h"
#include "device/Canvas.h"
#include "device/Screen.h"

#include <gtest/gtest.h>

namespace {

// The dot that the last touch leaves where it was, right beside the marker's arrow, as a tap may leave it.
TEST(ScreenMarks, AreReadWithTheDotOfATouchBesideTheArrow) {
    constexpr int kWidth = 360;
    constexpr int kHeight = 640;
    constexpr std::uint16_t kFrame = 1234;
    const sim::Point marker = sim::MarkerCentre(kWidth, kHeight);
    for (const float side : {1.F, -1.F}) {
        const sim::Point touch{(marker.x + side * sim::kMarkerRadius / 2) / kWidth,
                               (marker.y + sim::kMarkerRadius / 3) / kHeight};
        sim::Screen screen(kWidth, kHeight);
        const std::span<const sim::Color> pixels = screen.Render({.padCode = "PAD0001", .touches = {touch}}, kFrame);
        const auto reading = sim::ReadScreen(sim::PixelView::TopDown(pixels.data(), kWidth, kHeight));
        ASSERT_TRUE(reading) << "the dot on side " << side;
        EXPECT_EQ(reading->frameNumber, kFrame);
        EXPECT_LE(sim::ColorDistance(reading->markerColor, sim::kMarkerColor), 6);
    }
}

} // namespace
