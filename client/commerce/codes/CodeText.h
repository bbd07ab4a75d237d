// Activation codes as the user types or pastes them, one a line, and how they meet the codes already listed.
// Plain functions, no Win32. Any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace codes {

// Blanks are taken out, and empty lines do not count.
std::vector<std::string> SplitLines(std::string_view text);

struct Entered {
    std::vector<std::string> codes;
    // Lines that repeat an earlier line; they are left out.
    int duplicates = 0;
    // A line holds a comma: the service, which takes the codes joined by commas, would read several codes there.
    bool joined = false;
};
Entered TakeCodes(std::string_view text);

// The codes counted as already listed: those of the shorter list that the other holds too (of the entered ones when
// both are as long).
std::vector<std::string> Duplicates(const std::vector<std::string>& listed, const std::vector<std::string>& entered);
// The entered codes that match none of the duplicates, letter case aside, in their order.
std::vector<std::string> WithoutDuplicates(const std::vector<std::string>& entered,
                                           const std::vector<std::string>& duplicates);

// What the user is told when some of the entered codes were listed already.
std::string DuplicatesText(size_t duplicates);

} // namespace codes
