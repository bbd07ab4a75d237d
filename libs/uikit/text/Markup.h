// Splits a label's markup into spans of one look. Holds no Win32; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "uikit/Export.h"

namespace ui {

struct MarkupSpan {
    std::string text;
    std::string color; // as written in <c …>; empty outside one
    std::string font;  // as written in <f …>; empty outside one
    int link = -1;     // index into Markup::links

    bool operator==(const MarkupSpan&) const = default;
};

struct Markup {
    std::vector<MarkupSpan> spans;
    std::vector<std::string> links; // the target of each <a …>, without quotes and "href="
};

// Knows <c colour>, <f font>, <a target>, their closing tags, <br>, &lt;, &gt; and &amp;. Anything else is text.
UIKIT_API Markup ParseMarkup(std::string_view text);

// Makes outside text safe to put between tags.
UIKIT_API std::string EscapeMarkup(std::string_view text);

} // namespace ui
