#include "tools/PasteLines.h"

#include <gmock/gmock.h>

using paste::PasteLines;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Types the text into the input line, as the edit reports it.
PasteLines Typed(std::initializer_list<const char*> texts) {
    PasteLines lines;
    for (const char* text : texts)
        lines.OnTextChanged(lines.InputIndex(), text);
    return lines;
}

} // namespace

TEST(PasteLines, EnterAndPastedBreaksMakeNumberedLinesAboveAnEmptyInputLine) {
    const struct {
        const char* typed;
        std::vector<std::string> lines;
        std::size_t count;
    } cases[] = {
        {"abc", {"abc"}, 1},
        {"abc\n", {"1、abc", ""}, 1},
        {"a\r\nb\r\nc", {"1、a", "2、b", "3、c", ""}, 3},
        {"\n\r\n\n", {""}, 0},
        {"\t x \t\n\ny", {"1、 x ", "2、y", ""}, 2},
    };
    for (const auto& each : cases) {
        const PasteLines lines = Typed({each.typed});
        EXPECT_EQ(lines.Lines(), each.lines) << each.typed;
        EXPECT_EQ(lines.Count(), each.count) << each.typed;
        EXPECT_EQ(lines.CanSend(), each.count > 0) << each.typed;
    }
}

TEST(PasteLines, LeavingAnEmptiedLineRenumbersTheRestButKeepsNumbersInsideTheText) {
    PasteLines lines = Typed({"a\nb\n3、c and 4、d\n"});
    lines.OnTextChanged(1, "");
    lines.OnLeft(1);
    EXPECT_THAT(lines.Lines(), ElementsAre("1、a", "2、c and 4、d", ""));

    // A line left with its number alone goes too; one whose number was deleted gets it back.
    lines.OnTextChanged(0, "1、");
    lines.OnLeft(0);
    lines.OnTextChanged(0, "c");
    lines.OnLeft(0);
    EXPECT_THAT(lines.Lines(), ElementsAre("1、c", ""));
}

TEST(PasteLines, EnterInsideANumberedLineSplitsIt) {
    PasteLines lines = Typed({"ab\n", "z"});
    lines.OnTextChanged(0, "1、a\nb");
    EXPECT_THAT(lines.Lines(), ElementsAre("1、a", "2、b", "3、z", ""));
}

TEST(PasteLines, ALineStopsAtAThousandCharactersBehindItsNumber) {
    PasteLines lines = Typed({"x\n"});
    const std::string full = "1、" + std::string(1000, 'y');
    EXPECT_FALSE(lines.OnTextChanged(0, full));
    EXPECT_TRUE(lines.OnTextChanged(0, full + "汉"));
    EXPECT_EQ(lines.Lines()[0], full);

    // In the input line the cut text becomes a numbered line, and typing goes on below it.
    PasteLines input;
    EXPECT_TRUE(input.OnTextChanged(0, std::string(999, 'a') + "汉字"));
    EXPECT_THAT(input.Lines(), ElementsAre("1、" + std::string(999, 'a') + "汉", ""));
}

TEST(PasteLines, NoLineIsAddedOnceThereAreAThousand) {
    std::string many;
    for (int line = 0; line < 1200; ++line)
        many += "l\n";
    const PasteLines lines = Typed({many.c_str()});
    EXPECT_EQ(lines.Lines().size(), paste::kMaxLines + 1);
    EXPECT_EQ(lines.Lines()[999], "1000、l");
}

TEST(PasteLines, DirectPasteJoinsTheContentsUpToSixThousandBytes) {
    EXPECT_EQ(paste::JoinLines({"1、x", "2、y", ""}).text, "x\ny\n");
    EXPECT_EQ(paste::JoinLines({"1、x", "typed"}).text, "x\ntyped");

    const paste::JoinedText cut = paste::JoinLines({"1、" + std::string(7000, 'b'), ""});
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.text, std::string(6000, 'b') + "\n");
    // A character is never cut in two.
    const paste::JoinedText wide = paste::JoinLines({"1、" + std::string(5999, 'b') + "汉", ""});
    EXPECT_EQ(wide.text, std::string(5999, 'b') + "\n");
    // Lines that fill the limit to its last byte, with their breaks: the next line is left out whole.
    std::vector<std::string> full;
    for (int line = 1; line <= 5; ++line)
        full.push_back(std::to_string(line) + "、" + std::string(1000, 'a'));
    full.push_back("6、" + std::string(995, 'a'));
    full.push_back("7、" + std::string(1000, 'c'));
    const paste::JoinedText filled = paste::JoinLines(full);
    EXPECT_TRUE(filled.cut);
    EXPECT_EQ(filled.text.find('c'), std::string::npos);
}

TEST(PasteLines, OrderedPasteGivesEachDeviceItsLineAndDropsTheRest) {
    const std::vector<std::string> contents = Typed({"a\n\nb\nc\n"}).Contents();
    EXPECT_THAT(contents, ElementsAre("a", "b", "c"));
    EXPECT_EQ(paste::OrderLines(contents, {7}), (std::map<int, std::string>{{7, "a"}}));
    EXPECT_EQ(paste::OrderLines(contents, {3, 1, 2, 9}), (std::map<int, std::string>{{3, "a"}, {1, "b"}, {2, "c"}}));
    EXPECT_THAT(paste::OrderLines({}, {1}), IsEmpty());
}
