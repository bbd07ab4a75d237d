// Breaks runs of text into lines, with wrapping for Chinese and Latin and an ellipsis. Holds no Win32; any thread.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uikit/Color.h"
#include "uikit/Export.h"

namespace ui {

// What stands for the text that a cut line leaves out.
inline constexpr wchar_t kEllipsis = L'\u2026';

struct TextRun {
    std::wstring text;
    int font = 0;
    std::optional<Color> color{};
    int link = -1;
};

class UIKIT_API ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    // The width of each UTF-16 unit.
    virtual std::vector<int> Advances(int font, std::wstring_view text) const = 0;
    virtual int LineHeight(int font) const = 0;
    // From the top of the line.
    virtual int Baseline(int font) const = 0;
};

struct TextLimits {
    int width = INT_MAX;
    int height = INT_MAX; // with an ellipsis, lines that would not fit whole are left out; the first always stays
    int maxLines = 0;     // 0: any number
    int lineSpacing = 0;
    bool wrap = false;
    bool ellipsis = false;

    bool operator==(const TextLimits&) const = default;
};

struct TextPiece {
    TextRun run;
    int left = 0;
    int width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    int top = 0;
    int height = 0;
    int baseline = 0; // from the line's top
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    bool cut = false; // some of the text is not shown
};

UIKIT_API TextLayout LayOutText(const std::vector<TextRun>& runs, const TextLimits& limits,
                                const ITextMetrics& metrics);

} // namespace ui
