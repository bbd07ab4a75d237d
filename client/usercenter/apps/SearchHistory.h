// The user's last five app searches, newest first, and the file that keeps them: a UTF-8 JSON array of texts. UI
// thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SearchHistory {
public:
    static constexpr size_t kMostTerms = 5;

    explicit SearchHistory(std::string path) : m_path(std::move(path)) {}

    // The terms that a file's text holds, as Load keeps them; nothing for a damaged text.
    static std::optional<std::vector<std::string>> Parse(std::string_view text);
    // A missing or damaged file leaves the history empty.
    void Load();
    // Replaces the file in one step; an empty history writes nothing.
    void Save() const;
    // Forgets every term and deletes the file.
    void Clear();

    // Puts the term first; a term that is there moves, a sixth drops the oldest.
    void Add(const std::string& term);
    const std::vector<std::string>& Terms() const { return m_terms; }

private:
    const std::string m_path;
    std::vector<std::string> m_terms;
};
