// The saved clipboard texts as the user's file holds them. No Win32; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace util {

inline constexpr std::size_t kClipBoardCapacity = 10;

struct ClipBoardEntry {
    std::string text{};
    bool locked = false; // neither evicted nor removed

    bool operator==(const ClipBoardEntry&) const = default;

    void Fields(auto& field) {
        field("text", text);
        field("lock", locked);
    }
};

// The first ones of a list, as many as are kept; nothing when the text holds no list.
std::optional<std::vector<ClipBoardEntry>> ParseClipBoardEntries(std::string_view text);

} // namespace util
