#include "recordings/PlayerPosition.h"

#include <gmock/gmock.h>

using namespace recordings;

TEST(PlayerPosition, ALengthCountsDownAndNoLengthCountsUpWithTheSliderAtZero) {
    const struct {
        std::optional<std::int64_t> durationMs;
        std::int64_t positionMs;
        const char* text;
        int slider;
    } cases[] = {
        {3033, 0, "00:00:03", 0},          {3033, 2933, "00:00:00", 96},     {75'000, 37'500, "00:00:37", 50},
        {60'000, 90'000, "00:00:00", 100}, {std::nullopt, 0, "00:00:00", 0}, {std::nullopt, 3'725'000, "01:02:05", 0},
        {0, 500, "00:00:00", 0},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.positionMs);
        EXPECT_EQ(PositionText(item.durationMs, item.positionMs), item.text);
        EXPECT_EQ(SliderValueAt(item.durationMs, item.positionMs), item.slider);
    }
}
