#include "shell/TimedNote.h"

#include <gmock/gmock.h>

namespace {

TEST(TimedNote, ClosesByItselfOnceItsTimeIsOver) {
    const TimedNote::Look look{"SpeedUI/SpeedFreeSuccessUI.xml", "SpeedFreeSuccessUI", 52};
    constexpr std::chrono::milliseconds kShown{300};
    TimedNote note(nullptr, look, "恭喜获得免费加速1天9小时", kShown);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(note.DoModal(), 0u);
    EXPECT_GE(std::chrono::steady_clock::now() - start, kShown);
    EXPECT_EQ(note.Find("label")->GetText(), "恭喜获得免费加速1天9小时");
}

} // namespace
