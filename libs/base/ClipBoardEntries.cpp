#include "base/ClipBoardEntries.h"

#include "base/Json.h"

#include <algorithm>

namespace util {

std::optional<std::vector<ClipBoardEntry>> ParseClipBoardEntries(std::string_view text) {
    auto entries = base::ParseJsonAs<std::vector<ClipBoardEntry>>(text);
    if (entries)
        entries->resize(std::min(entries->size(), kClipBoardCapacity));
    return entries;
}

} // namespace util
