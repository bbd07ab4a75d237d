// The sizes and places of play windows in the user's "WindowsData.ini", which the client and the windows both read
// and write. Everything is in unscaled pixels. Any thread and any program: each place and size is read and written
// whole, however many programs save theirs at once.
#pragma once

#include <optional>
#include <string>

namespace channel {

enum class StoredScreen { Unknown = 0, Portrait = 1, Landscape = 2 };

struct StoredPlace {
    int x = -1;
    int y = -1;
    int width = 0;
    int height = 0;
    // How the device's screen lay when the size was taken.
    StoredScreen screen = StoredScreen::Unknown;

    bool HasSize() const { return width > 0 && height > 0; }
    bool operator==(const StoredPlace&) const = default;
};

// The user's one size for every play window, in portrait.
struct PlayerSize {
    // Otherwise each device has its own.
    bool all = false;
    int width = 0;
    int height = 0;

    bool operator==(const PlayerSize&) const = default;
};

// What was never stored has its default; the shared size is 480 by 853 until the user sets one.
StoredPlace ReadWndPlace(const std::string& padCode);
PlayerSize GetPlayerSize();

// An unknown screen, and a side of the shared size that is not positive, leave what is stored.
bool SaveWndPlace(const std::string& padCode, const StoredPlace& place);
bool SavePlayerSize(const PlayerSize& size);

} // namespace channel
