// A text whose field shows one star for each of its characters, and can still be edited anywhere. Pure.
#pragma once

#include <string>
#include <string_view>

namespace playkit {

std::string MaskOf(std::string_view text);

// The text after one edit of its mask. `field` is what the edit left there: stars, what was typed or pasted, the caret,
// and `starsAfterCaret` more stars.
std::string EditMasked(std::string_view text, std::string_view field, std::size_t starsAfterCaret);

} // namespace playkit
