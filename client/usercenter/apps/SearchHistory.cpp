#include "usercenter/apps/SearchHistory.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"

#include <algorithm>

std::optional<std::vector<std::string>> SearchHistory::Parse(std::string_view text) {
    const auto terms = base::ParseJsonAs<std::vector<std::string>>(text);
    if (!terms)
        return std::nullopt;
    // Added oldest first, so that the newest ends in front.
    SearchHistory history({});
    for (auto term = terms->rbegin(); term != terms->rend(); ++term)
        history.Add(*term);
    return std::move(history.m_terms);
}

void SearchHistory::Load() {
    m_terms.clear();
    const std::optional<std::string> text = base::ReadTextFile(m_path);
    if (!text)
        return;
    std::optional<std::vector<std::string>> terms = Parse(*text);
    if (!terms) {
        TS_LOG_INFO("The app search history is damaged and starts empty\n");
        return;
    }
    m_terms = std::move(*terms);
}

void SearchHistory::Save() const {
    if (m_terms.empty())
        return;
    if (!base::WriteFileSafe(m_path, base::WriteJson(base::ToJson(m_terms)) + "\n"))
        TS_LOG_WARNING("The app search history could not be saved\n");
}

void SearchHistory::Clear() {
    m_terms.clear();
    base::RemoveFile(m_path);
}

void SearchHistory::Add(const std::string& term) {
    if (term.empty())
        return;
    if (const auto found = std::ranges::find(m_terms, term); found != m_terms.end())
        m_terms.erase(found);
    else if (m_terms.size() >= kMostTerms)
        m_terms.pop_back();
    m_terms.insert(m_terms.begin(), term);
}
