// The play-window size that the interface page edits: its defaults and limits, and the 16:9 link between width and
// height. Pure; any thread.
#pragma once

namespace settings {

struct PlaySize {
    int width;
    int height;

    bool operator==(const PlaySize&) const = default;
};

inline constexpr PlaySize kDefaultPlaySize{480, 853};
inline constexpr PlaySize kSmallestPlaySize{200, 355};
// The edits take four digits (their layout says so).
inline constexpr int kLargestSide = 9999;
// The widest size whose linked height still fits.
inline constexpr PlaySize kLargestLinkedSize{5624, kLargestSide};

// While linked. The default side gives the default size, although 480 × 16 / 9 is 853.33 and 853 × 9 / 16 is 479.
// A width whose height would not fit becomes the largest linked size once the user has left the edit.
PlaySize LinkToWidth(int width, bool leftEdit);
PlaySize LinkToHeight(int height);
// When the user links the sides: the height follows the width.
PlaySize Link(PlaySize size);

} // namespace settings
