#include "tools/PasteLines.h"

#include "base/Text.h"

#include <algorithm>
#include <regex>

namespace paste {
namespace {

constexpr std::string_view kNumberMark = "、";

std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        base::TakeCharacter(text);
        ++count;
    }
    return count;
}

std::string FirstChars(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (std::size_t taken = 0; taken < count && !rest.empty(); ++taken)
        base::TakeCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string WithoutBreaks(std::string_view piece) {
    std::string clean(piece);
    std::erase_if(clean, [](char c) { return c == '\t' || c == '\r' || c == '\n'; });
    return clean;
}

// The length of a leading "N、", whatever N is; 0 without one.
std::size_t NumberLength(std::string_view line) {
    const std::size_t digits =
        std::ranges::find_if_not(line, [](char c) { return c >= '0' && c <= '9'; }) - line.begin();
    if (digits == 0 || !line.substr(digits).starts_with(kNumberMark))
        return 0;
    return digits + kNumberMark.size();
}

} // namespace

std::string Prefix(std::size_t number) {
    return std::to_string(number) + std::string(kNumberMark);
}

std::string ContentOf(std::string_view line, std::size_t number) {
    const std::string prefix = Prefix(number);
    return std::string(line.starts_with(prefix) ? line.substr(prefix.size()) : line);
}

std::vector<std::string> SplitText(std::string_view text, std::string_view separator) {
    return base::SplitFields(text, separator);
}

bool PasteLines::OnTextChanged(std::size_t index, std::string text) {
    if (index >= m_lines.size())
        return false;
    text = util::StringU::ReplaceAll(util::StringU::ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
    if (text.find('\n') == std::string::npos) {
        const std::string prefix = Prefix(index + 1);
        const std::size_t allowed = kMaxLineChars + (text.starts_with(prefix) ? CharCount(prefix) : 0);
        if (CharCount(text) <= allowed) {
            m_lines[index] = std::move(text);
            return false;
        }
        m_lines[index] = FirstChars(text, allowed);
        if (index == InputIndex())
            m_lines.emplace_back();
        Renumber();
        return true;
    }

    // Enter, or text with line breaks: each piece becomes a line of its own in the changed one's place.
    std::vector<std::string> pieces;
    bool cut = false;
    for (const std::string& piece : SplitText(text, "\n")) {
        std::string clean = WithoutBreaks(piece);
        if (clean.empty())
            continue;
        if (CharCount(clean) > kMaxLineChars + NumberLength(clean)) {
            clean = FirstChars(clean, kMaxLineChars + NumberLength(clean));
            cut = true;
        }
        pieces.push_back(std::move(clean));
    }
    if (pieces.empty()) {
        if (index == InputIndex())
            m_lines[index].clear();
        else
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(index));
        EndWithInputLine();
        Renumber();
        return false;
    }
    // Once the list is full no line is added, and the further pieces are dropped.
    const std::size_t room = 1 + (kMaxLines > m_lines.size() ? kMaxLines - m_lines.size() : 0);
    if (pieces.size() > room)
        pieces.resize(room);
    m_lines[index] = pieces.front();
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index) + 1, pieces.begin() + 1, pieces.end());
    EndWithInputLine();
    Renumber();
    return cut;
}

void PasteLines::OnLeft(std::size_t index) {
    if (index >= InputIndex())
        return;
    if (ContentOf(m_lines[index], index + 1).empty() || m_lines[index].empty())
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(index));
    Renumber();
}

std::size_t PasteLines::Count() const {
    return InputIndex() + (m_lines.back().empty() ? 0 : 1);
}

std::vector<std::string> PasteLines::Contents() const {
    std::vector<std::string> contents;
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        if (std::string content = ContentOf(m_lines[index], index + 1); !content.empty())
            contents.push_back(std::move(content));
    }
    return contents;
}

// A line's own number is replaced; a number within its content stays.
void PasteLines::Renumber() {
    for (std::size_t index = 0; index < InputIndex(); ++index) {
        std::string& line = m_lines[index];
        line = Prefix(index + 1) + line.substr(NumberLength(line));
    }
}

// Text that was being typed in the input line stays, as a numbered line.
void PasteLines::EndWithInputLine() {
    if (m_lines.empty() || !m_lines.back().empty())
        m_lines.emplace_back();
}

JoinedText JoinLines(const std::vector<std::string>& lines, std::size_t limit) {
    JoinedText joined;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string content = ContentOf(lines[index], index + 1);
        if (content.empty())
            continue;
        const bool last = index + 1 == lines.size();
        if (joined.text.size() + content.size() > limit) {
            // The breaks between lines may already have taken the text to the limit: then nothing of this line goes.
            if (const std::size_t room = limit - std::min(limit, joined.text.size()); room > 0) {
                joined.text += base::CutText(content, room);
                joined.text += '\n';
            }
            joined.cut = true;
            break;
        }
        joined.text += content;
        if (!last)
            joined.text += '\n';
    }
    return joined;
}

std::map<int, std::string> OrderLines(const std::vector<std::string>& contents, const std::vector<int>& padIds) {
    std::map<int, std::string> texts;
    for (std::size_t index = 0; index < contents.size() && index < padIds.size(); ++index)
        texts[padIds[index]] = contents[index];
    return texts;
}

} // namespace paste
