#include "commerce/codes/CodeText.h"

#include "base/Text.h"

#include <algorithm>

namespace codes {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& code) {
    return std::ranges::find(list, code) != list.end();
}

} // namespace

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\r' || c == '\n')
            lines.emplace_back();
        else if (c != ' ' && c != '\t')
            lines.back() += c;
    }
    std::erase_if(lines, [](const std::string& line) { return line.empty(); });
    return lines;
}

Entered TakeCodes(std::string_view text) {
    Entered entered;
    for (std::string& code : SplitLines(text)) {
        entered.joined = entered.joined || code.find(',') != std::string::npos;
        if (Holds(entered.codes, code))
            ++entered.duplicates;
        else
            entered.codes.push_back(std::move(code));
    }
    return entered;
}

std::vector<std::string> Duplicates(const std::vector<std::string>& listed, const std::vector<std::string>& entered) {
    const bool moreEntered = entered.size() > listed.size();
    const std::vector<std::string>& counted = moreEntered ? listed : entered;
    const std::vector<std::string>& other = moreEntered ? entered : listed;
    std::vector<std::string> duplicates;
    std::ranges::copy_if(counted, std::back_inserter(duplicates),
                         [&](const std::string& code) { return Holds(other, code); });
    return duplicates;
}

std::vector<std::string> WithoutDuplicates(const std::vector<std::string>& entered,
                                           const std::vector<std::string>& duplicates) {
    std::vector<std::string> kept;
    std::ranges::copy_if(entered, std::back_inserter(kept), [&](const std::string& code) {
        return std::ranges::none_of(duplicates,
                                    [&](const std::string& duplicate) { return base::EqualsNoCase(code, duplicate); });
    });
    return kept;
}

std::string DuplicatesText(size_t duplicates) {
    return base::Format("添加的数据中与列表的数据有%zu条数据重复,重复的数据不会添加到列表中.", duplicates);
}

} // namespace codes
