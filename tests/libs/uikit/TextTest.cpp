/*
 * Checks how marked-up text becomes spans of text with colour, font and link, and how runs of text
 * are broken into lines. Both parts are plain functions that need no window. The layout takes its
 * measures from an ITextMetrics, and the one here makes widths and heights easy to work out by
 * hand.
 */
#include <gmock/gmock.h>

#include "uikit/text/Markup.h"
#include "uikit/text/TextLayout.h"

namespace ui {
namespace {

using Spans = std::vector<MarkupSpan>;

TEST(KitMarkup, SplitsNestedTagsAndLeavesTheRestAsText) {
    // A span lists text, colour and font. An inner tag adds to the outer one, and its end brings
    // back what held before; an end without a start vanishes. Unknown or unfinished tags stay as
    // text, while br becomes a line break.
    const std::pair<std::string, Spans> cases[] = {
        {"<f 12>您有<c FF015B>5</c>红豆</f>!", {{"您有", "", "12"}, {"5", "FF015B", "12"}, {"红豆", "", "12"}, {"!"}}},
        {"<c a>1<c b>2</c>3", {{"1", "a"}, {"2", "b"}, {"3", "a"}}},
        {"</c></f></a>x", {{"x"}}},
        {"1 < 2 <b> <c", {{"1 < 2 <b> <c"}}},
        {"a<<c x>b<br>&lt;&amp;&", {{"a<"}, {"b\n<&&", "x"}}},
        {"", {}},
    };
    for (const auto& [text, spans] : cases)
        EXPECT_EQ(ParseMarkup(text).spans, spans) << text;
    // Text that already looks like an entity must survive too, so the ampersand is escaped as well
    // as the brackets.
    EXPECT_EQ(ParseMarkup(EscapeMarkup("<a x>&lt;")).spans, Spans{{"<a x>&lt;"}});
}

TEST(KitMarkup, LinkTargetsComeWithoutQuotes) {
    const Markup markup = ParseMarkup(R"(<a "http://a/?x=1&y">A</a>、<a href='b' id=1>B</a><a c>C</a>)");
    EXPECT_THAT(markup.links, testing::ElementsAre("http://a/?x=1&y", "b", "c"));
    // The last number is the link's index in the list above; text between links has none.
    EXPECT_EQ(markup.spans, (Spans{{"A", "", "", 0}, {"、"}, {"B", "", "", 1}, {"C", "", "", 2}}));
}

// Every unit is 1 wide; a font's id is its line height.
struct GridMetrics : ITextMetrics {
    // One advance for each UTF-16 unit, so an emoji made of two units is 2 wide.
    std::vector<int> Advances(int, std::wstring_view text) const override { return std::vector(text.size(), 1); }
    int LineHeight(int font) const override { return font; }
    int Baseline(int font) const override { return font - 1; }
};

TEST(KitTextLayout, BreaksAndCutsWhereAReaderExpects) {
    // A closing mark does not start a line nor an opening one end it, so a character may move down
    // with its comma. Even where nothing fits, a line takes one whole character, and a surrogate
    // pair stays together. At a height of 29 only two lines of 10 fit, so the second gets the
    // ellipsis.
    const struct {
        std::wstring text;
        TextLimits limits;
        std::wstring lines;
    } cases[] = {
        {L"one two three", {.width = 7, .wrap = true}, L"one two|three|"},
        {L"abcdefg", {.width = 3, .wrap = true}, L"abc|def|g|"},
        {L"云手机，到期", {.width = 3, .wrap = true}, L"云手|机，到|期|"},
        {L"同意《协议》", {.width = 3, .wrap = true}, L"同意|《协|议》|"},
        {L"a\r\n\nb", {}, L"a||b|"},
        {L"😀😀", {.width = 1, .wrap = true}, L"😀|😀|"},
        {L"ab", {.width = -5, .wrap = true}, L"a|b|"},
        {L"abcd", {.width = 4, .ellipsis = true}, L"abcd|"},
        {L"abcde", {.width = 4, .ellipsis = true}, L"abc…|"},
        {L"a😀bc", {.width = 3, .ellipsis = true}, L"a…|"},
        {L"一二三四五六七", {.width = 3, .height = 29, .wrap = true, .ellipsis = true}, L"一二三|四五…|"},
        {L"a\nb\nc", {.maxLines = 2, .ellipsis = true}, L"a|b…|"},
    };
    for (const auto& [text, limits, expected] : cases) {
        std::wstring lines;
        // With a single run a line has at most one piece. An empty line has none and shows as a
        // bare bar.
        for (const TextLine& line : LayOutText({{text, 10}}, limits, GridMetrics()).lines)
            lines.append(line.pieces.empty() ? std::wstring_view() : line.pieces.front().run.text).push_back(L'|');
        EXPECT_EQ(lines, expected);
    }
}

TEST(KitTextLayout, ALineIsAsHighAsItsLargestFont) {
    // Two characters fill the width of 2, so the third starts a second line.
    const TextLayout layout = LayOutText({{L"一", 10}, {L"二", 20}, {L"三", 10}},
                                         {.width = 2, .lineSpacing = 3, .wrap = true}, GridMetrics());
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].baseline, 19);
    EXPECT_EQ(layout.lines[0].pieces[1].left, 1);
    // 20 + 3 + 10: the spacing counts between lines, not after the last.
    EXPECT_EQ(layout.height, 33);
}

} // namespace
} // namespace ui
