/*
 * Turns runs of styled text into lines with positions and sizes. Flatten puts all runs into one
 * array of units, each with its advance and a pointer to its run, so that wrapping, trimming and
 * cutting only choose spans of that array. LayOutText takes one line after another off the front,
 * and MakeLine groups the chosen units back into pieces. The units point into the caller's runs,
 * which therefore must stay in place until the layout is done.
 */
#include "uikit/text/TextLayout.h"

#include <algorithm>
#include <span>

namespace ui {
namespace {

constexpr std::wstring_view kNeverFirst = L"，。、；：？！）》」』】”’…％,.;:?!)]%";
constexpr std::wstring_view kNeverLast = L"（《「『【“‘([";

struct Unit {
    wchar_t character;
    int advance;
    const TextRun* run;
};
using Units = std::span<const Unit>;

bool IsTrailSurrogate(wchar_t character) {
    return character >= 0xDC00 && character <= 0xDFFF;
}
// Both halves of a surrogate pair lie above this bound too, so characters outside the basic plane
// wrap like ideographs.
bool IsIdeograph(wchar_t character) {
    return character >= 0x2E80;
}

// The bans come first and win over the permissions: an ideograph followed by a full-width comma
// stays with it, though ideographs otherwise break on either side. No break comes before a space,
// which keeps spaces at the end of the line they follow.
bool MayBreakBetween(wchar_t before, wchar_t after) {
    if (after == L' ' || IsTrailSurrogate(after) || kNeverFirst.find(after) != kNeverFirst.npos ||
        kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == L' ' || before == L'-' || IsIdeograph(before) || IsIdeograph(after);
}

std::vector<Unit> Flatten(const std::vector<TextRun>& runs, const ITextMetrics& metrics) {
    std::vector<Unit> units;
    for (const TextRun& run : runs) {
        std::wstring text = run.text;
        // Without the carriage returns, "\r\n" ends a paragraph just like "\n". This comes before
        // measuring, because advances[i] must belong to text[i].
        std::erase(text, L'\r');
        std::ranges::replace(text, L'\t', L' ');
        const std::vector<int> advances = metrics.Advances(run.font, text);
        for (size_t i = 0; i < text.size(); ++i)
            units.push_back({text[i], advances[i], &run});
    }
    return units;
}

// How many units fit into `width`, never ending inside a surrogate pair.
size_t CountFitting(Units units, int width) {
    size_t count = 0;
    for (; count < units.size() && units[count].advance <= width; ++count)
        width -= units[count].advance;
    // If the first unit left out is a trail surrogate, its lead was counted, so step back over the
    // lead.
    while (count > 0 && count < units.size() && IsTrailSurrogate(units[count].character))
        --count;
    return count;
}

// The length of the paragraph's first line, with the spaces that follow it; at least one character.
size_t WrappedLength(Units paragraph, int width) {
    // Spaces may hang over the edge. With advances of 10 and a width of 30, "abc de" fits 3 units,
    // the space makes it 4, and the break after it returns 4.
    size_t fitting = CountFitting(paragraph, width);
    while (fitting < paragraph.size() && paragraph[fitting].character == L' ')
        ++fitting;
    if (fitting == paragraph.size())
        return fitting;
    for (size_t length = fitting; length > 0; --length) {
        if (MayBreakBetween(paragraph[length - 1].character, paragraph[length].character))
            return length;
    }
    // A word longer than the line is split where the width ends.
    if (fitting > 0)
        return fitting;
    // Nothing fits, yet one whole character is taken; a length of 0 would keep LayOutText on the
    // same spot forever.
    return paragraph.size() > 1 && IsTrailSurrogate(paragraph[1].character) ? 2 : 1;
}

Units WithoutTrailingSpaces(Units units) {
    while (!units.empty() && units.back().character == L' ')
        units = units.first(units.size() - 1);
    return units;
}

// `fallback` gives an empty line its height.
TextLine MakeLine(Units units, const TextRun& fallback, const ITextMetrics& metrics) {
    TextLine line;
    const TextRun* current = nullptr;
    for (const Unit& unit : units) {
        // Runs are told apart by address, so neighbours of equal look still become separate
        // pieces.
        if (unit.run != current) {
            current = unit.run;
            line.pieces.push_back({{{}, current->font, current->color, current->link}, line.width, 0});
        }
        line.pieces.back().run.text += unit.character;
        line.pieces.back().width += unit.advance;
        line.width += unit.advance;
    }
    const auto include = [&](int font) {
        line.height = std::max(line.height, metrics.LineHeight(font));
        line.baseline = std::max(line.baseline, metrics.Baseline(font));
    };
    for (const TextPiece& piece : line.pieces)
        include(piece.run.font);
    if (line.pieces.empty())
        include(fallback.font);
    return line;
}

// Fits the text anew instead of trimming the wrapped line, so the ellipsis may follow part of a
// word. With advances of 10 and a width of 90, "hello world" wraps after "hello " but is cut to
// "hello wo…". If not even the ellipsis fits, it stands alone.
TextLine MakeCutLine(Units paragraph, const TextRun& fallback, int width, const ITextMetrics& metrics) {
    const size_t fitting = CountFitting(paragraph, width);
    const TextRun& run = fitting > 0 ? *paragraph[fitting - 1].run : fallback;
    const int advance = metrics.Advances(run.font, {&kEllipsis, 1}).front();
    const Units kept = WithoutTrailingSpaces(paragraph.first(CountFitting(paragraph, width - advance)));
    std::vector<Unit> units(kept.begin(), kept.end());
    units.push_back({kEllipsis, advance, &run});
    return MakeLine(units, fallback, metrics);
}

} // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, const TextLimits& limits, const ITextMetrics& metrics) {
    const std::vector<Unit> units = Flatten(runs, metrics);
    TextLayout layout;
    Units rest = units;
    size_t paragraphLength = 0;
    while (!rest.empty()) {
        // What is left of the current paragraph; 0 means that the next one starts here. An empty
        // paragraph also gives 0 and uses up just its line feed.
        if (paragraphLength == 0)
            paragraphLength = std::ranges::find(rest, L'\n', &Unit::character) - rest.begin();
        const Units paragraph = rest.first(paragraphLength);
        const TextRun& run = *rest.front().run;
        const size_t length = limits.wrap ? WrappedLength(paragraph, limits.width) : paragraph.size();
        const bool wrapped = length < paragraph.size();
        paragraphLength -= length;
        // The extra unit is the line feed, which the last paragraph may lack. "a\n\nb" gives three
        // lines, but "a\n" only one.
        rest = rest.subspan(std::min(rest.size(), wrapped ? length : length + 1));

        TextLine line = MakeLine(wrapped ? WithoutTrailingSpaces(paragraph.first(length)) : paragraph, run, metrics);
        const int top = layout.lines.empty() ? 0 : layout.height + limits.lineSpacing;
        // Takes the next line to be as tall as this one. With lines of 20, a spacing of 4 and a
        // height of 60, the first needs 44 and leaves room, while the second, at 24, would need 68
        // and becomes the last.
        const bool roomForMore = top + 2 * line.height + limits.lineSpacing <= limits.height;
        const bool last =
            !rest.empty() && (std::ssize(layout.lines) + 1 == limits.maxLines || (limits.ellipsis && !roomForMore));
        // Without an ellipsis, a line that is too wide keeps its full text and width; only `cut`
        // tells of it.
        if (last || (!limits.wrap && line.width > limits.width)) {
            layout.cut = true;
            if (limits.ellipsis)
                line = MakeCutLine(paragraph, run, limits.width, metrics);
        }
        line.top = top;
        layout.width = std::max(layout.width, line.width);
        layout.height = top + line.height;
        layout.lines.push_back(std::move(line));
        if (last)
            break;
    }
    return layout;
}

} // namespace ui
