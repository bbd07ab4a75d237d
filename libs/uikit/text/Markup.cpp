/*
 * Turns text with tags and entities into spans, each with one colour, font and link, and escapes
 * plain text for the way back. The parser eats the text from the front: a tag changes the current
 * look, and anything else is appended to the last span. Whatever is not a known tag or entity
 * stays as literal text.
 */
#include "uikit/text/Markup.h"

#include <algorithm>
#include <utility>

namespace ui {
namespace {

constexpr std::pair<std::string_view, char> kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};

std::string_view TrimSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view LinkTarget(std::string_view argument) {
    if (argument.starts_with("href="))
        argument.remove_prefix(std::string_view("href=").size());
    if (!argument.starts_with('"') && !argument.starts_with('\''))
        return argument;
    const char quote = argument.front();
    argument.remove_prefix(1);
    // Without a closing quote, `find` gives `npos` and the whole rest is the target.
    return argument.substr(0, argument.find(quote));
}

// For one call only: the stacks hold views into the text being parsed, and the result is moved
// out.
class Parser {
public:
    Markup Parse(std::string_view text) {
        while (!text.empty())
            text.remove_prefix(Take(text));
        return std::move(m_markup);
    }

private:
    // Returns how many bytes it used.
    size_t Take(std::string_view text) {
        if (text.front() == '<') {
            // If another "<" comes before the ">", this one is plain text: in "1 < 2 <br>" only
            // the second opens a tag.
            const size_t end = text.find_first_of("<>", 1);
            if (end != text.npos && text[end] == '>' && ApplyTag(text.substr(1, end - 1)))
                return end + 1;
        }
        for (const auto& [entity, character] : kEntities) {
            if (text.starts_with(entity)) {
                Append(character);
                return entity.size();
            }
        }
        Append(text.front());
        // At least one byte is used each time, so the loop in `Parse` comes to an end.
        return 1;
    }

    bool ApplyTag(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find(' '));
        const std::string_view argument = TrimSpaces(tag.substr(name.size()));
        if (name == "br" || name == "br/") {
            Append('\n');
            return true;
        }
        if (name == "c" || name == "f") {
            (name == "c" ? m_colors : m_fonts).emplace_back(argument);
        } else if (name == "/c" || name == "/f") {
            // Colours and fonts have separate stacks, so their tags may overlap. A closing tag
            // with nothing open does nothing, but is still swallowed.
            if (auto& open = name == "/c" ? m_colors : m_fonts; !open.empty())
                open.pop_back();
        } else if (name == "a") {
            // The index the new link is about to get. Links do not nest: a second one replaces the
            // first, and "/a" ends it.
            m_link = static_cast<int>(m_markup.links.size());
            m_markup.links.emplace_back(LinkTarget(argument));
        } else if (name == "/a") {
            m_link = -1;
        } else {
            return false;
        }
        m_lookChanged = true;
        return true;
    }

    void Append(char character) {
        // A span starts only when a character arrives, so tags in a row make one span and trailing
        // tags none. The flag starts out true, so the first character finds a span to go into.
        if (std::exchange(m_lookChanged, false)) {
            const auto innermost = [](const auto& open) { return std::string(open.empty() ? "" : open.back()); };
            m_markup.spans.push_back({{}, innermost(m_colors), innermost(m_fonts), m_link});
        }
        m_markup.spans.back().text += character;
    }

    Markup m_markup;
    std::vector<std::string_view> m_colors;
    std::vector<std::string_view> m_fonts;
    int m_link = -1;
    bool m_lookChanged = true;
};

} // namespace

Markup ParseMarkup(std::string_view text) {
    return Parser().Parse(text);
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // Goes by single characters, so an "&" already in the text is escaped too: "&lt;" becomes
        // "&amp;lt;", which parses back to "&lt;".
        const auto* entity = std::ranges::find(kEntities, character, &std::pair<std::string_view, char>::second);
        escaped += entity == std::end(kEntities) ? std::string_view(&character, 1) : entity->first;
    }
    return escaped;
}

} // namespace ui
