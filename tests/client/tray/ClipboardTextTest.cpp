#include "tray/ClipboardText.h"
#include "base/ClipBoard.h"
#include "base/Handles.h"
#include "tray/ClipboardWatch.h"

#include <gmock/gmock.h>

namespace {

TEST(ClipboardText, KeepsACopiedTextWithoutTheBlanksAroundItAndAtMost4096Bytes) {
    std::string chinese;
    for (int i = 0; i < 2000; ++i)
        chinese += "云";
    const struct {
        std::string copied;
        std::string kept;
    } cases[] = {
        {"  abc  ", "abc"},
        {"\r\n\tline one\r\nline two\r\n", "line one\r\nline two"},
        {"  \r\n\t第一行\n第二行  ", "第一行\n第二行"},
        {" \r\n ", ""},
        {std::string(4095, 'a') + "汉", std::string(4095, 'a')},
        {"  " + std::string(5000, 'b') + "  ", std::string(4096, 'b')},
        // 4096 is not a multiple of three, the length of each of these characters.
        {chinese, chinese.substr(0, kMostClipboardBytes / 3 * 3)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PrepareClipboardText(each.copied), each.kept) << each.copied.substr(0, 20);
}

TEST(ClipboardText, OfAHugeCopyOnlyTheStartIsRead) {
    const base::UniqueWindow owner(
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    // As a log of some hundred megabytes would be, copied in an editor.
    ASSERT_TRUE(util::ClipBoard::SetClipBoardText(owner.get(), "  " + std::string(4000000, 'x')));
    const std::optional<std::string> read = ReadClipboardText(owner.get());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), kMostClipboardCharacters);
    EXPECT_EQ(PrepareClipboardText(*read), std::string(kMostClipboardBytes, 'x'));
}

} // namespace
