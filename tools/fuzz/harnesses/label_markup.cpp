// A label's markup, which may hold text from the service. Any text parses; escaped text parses back to itself,
// in one plain span.
#include "Check.h"
#include "uikit/text/Markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ui::Markup markup = ui::ParseMarkup(text);
    std::size_t length = 0;
    for (const ui::MarkupSpan& span : markup.spans) {
        FUZZ_CHECK(span.link >= -1 && span.link < static_cast<int>(markup.links.size()));
        length += span.text.size();
    }
    FUZZ_CHECK(length <= text.size());

    const ui::Markup plain = ui::ParseMarkup(ui::EscapeMarkup(text));
    FUZZ_CHECK(plain.links.empty() && plain.spans.size() == (text.empty() ? 0 : 1));
    FUZZ_CHECK(text.empty() ||
               (plain.spans[0].text == text && plain.spans[0].color.empty() && plain.spans[0].link == -1));
    return 0;
}
