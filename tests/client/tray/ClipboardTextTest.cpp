#include "tray/ClipboardText.h"

#include <gmock/gmock.h>

namespace {

TEST(ClipboardText, ALongTextKeepsItsFirstBytesOnACharacterBoundary) {
    EXPECT_EQ(PrepareClipboardText("  " + std::string(10000, 'a') + "  "), std::string(kMostClipboardBytes, 'a'));
    // 4096 is not a multiple of three, the length of each of these characters.
    std::string chinese;
    for (int i = 0; i < 2000; ++i)
        chinese += "云";
    EXPECT_EQ(PrepareClipboardText(chinese).size(), kMostClipboardBytes / 3 * 3);
}

TEST(ClipboardText, BlanksAndLeadingBreaksAreTrimmed) {
    EXPECT_EQ(PrepareClipboardText("  \r\n\t第一行\n第二行  "), "第一行\n第二行");
    EXPECT_EQ(PrepareClipboardText(" \r\n "), "");
}

} // namespace
