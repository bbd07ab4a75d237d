/*
 * Does the 16:9 arithmetic for the two size edits; its divisions round down, so a round trip can
 * lose a pixel: width 500 gives height 888, which gives width 499.
 */
#include "settings/interface/SizeLink.h"

#include <cstdint>

namespace settings {
namespace {

std::int64_t HeightOf(int width) {
    return std::int64_t{width} * 16 / 9;
}

} // namespace

PlaySize LinkToWidth(int width, bool leftEdit) {
    if (width == kDefaultPlaySize.width)
        return kDefaultPlaySize;
    const std::int64_t height = HeightOf(width);
    if (height <= kLargestSide)
        return {width, static_cast<int>(height)};
    // While typing, 6000 keeps its width with the height held at 9999; leaving the edit turns it
    // into 5624 × 9999.
    return leftEdit ? kLargestLinkedSize : PlaySize{width, kLargestSide};
}

PlaySize LinkToHeight(int height) {
    if (height == kDefaultPlaySize.height)
        return kDefaultPlaySize;
    return {static_cast<int>(std::int64_t{height} * 9 / 16), height};
}

PlaySize Link(PlaySize size) {
    const std::int64_t height = HeightOf(size.width);
    return height > kLargestSide ? kLargestLinkedSize : PlaySize{size.width, static_cast<int>(height)};
}

} // namespace settings
