// The numbered lines of the paste board's editor, without the controls: what typing, pasting and leaving a line make
// of them, and what the two send buttons send. Plain values; UI thread.
//
// Every line but the last reads "N、text", N being its place counted from 1. The last is the input line: it has no
// number while the user types in it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace paste {

inline constexpr std::size_t kMaxLineChars = 1000;
inline constexpr std::size_t kMaxLines = 1000;
inline constexpr std::size_t kMaxJoinedBytes = 6000;

std::string Prefix(std::size_t number);
// The text behind the line's own number, or the whole text when it has none.
std::string ContentOf(std::string_view line, std::size_t number);
// The pieces between the separators, the last one included even when empty.
std::vector<std::string> SplitText(std::string_view text, std::string_view separator);

class PasteLines {
public:
    PasteLines() { Reset(); }

    // One empty input line.
    void Reset() { m_lines.assign(1, std::string()); }
    const std::vector<std::string>& Lines() const { return m_lines; }
    std::size_t InputIndex() const { return m_lines.size() - 1; }

    // What the user made of a line. True when it was cut to its longest length.
    bool OnTextChanged(std::size_t index, std::string text);
    // A line that lost the focus: an empty one goes, and one without its number gets it.
    void OnLeft(std::size_t index);

    // The count that the board shows: the numbered lines, and the input line once it holds text.
    std::size_t Count() const;
    bool CanSend() const { return Count() > 0; }

    // The contents in order, without numbers or empty lines.
    std::vector<std::string> Contents() const;

private:
    void Renumber();
    void EndWithInputLine();

    std::vector<std::string> m_lines;
};

struct JoinedText {
    std::string text;
    // The lines passed the limit, and the rest was cut.
    bool cut = false;
};
// All lines as one text for one device: each line ends in a line feed except the list's last.
JoinedText JoinLines(const std::vector<std::string>& lines, std::size_t limit = kMaxJoinedBytes);

// Line by line to the devices, in their order; lines beyond the last device are dropped.
std::map<int, std::string> OrderLines(const std::vector<std::string>& contents, const std::vector<int>& padIds);

} // namespace paste
