#include "channel/StoredPlaces.h"

#include "base/IniFile.h"
#include "base/Path.h"

namespace channel {
namespace {

constexpr char kSharedSize[] = "PLAYER_SIZE";

base::IniFile File() {
    return base::IniFile(util::Path::GetWindowsDataIniPath());
}

} // namespace

StoredPlace ReadWndPlace(const std::string& padCode) {
    const base::IniFile file = File();
    const StoredScreen screen{file.GetInt(padCode, "screen")};
    const bool isKnown = screen == StoredScreen::Portrait || screen == StoredScreen::Landscape;
    return {file.GetInt(padCode, "x", -1), file.GetInt(padCode, "y", -1), file.GetInt(padCode, "w"),
            file.GetInt(padCode, "h"), isKnown ? screen : StoredScreen::Unknown};
}

PlayerSize GetPlayerSize() {
    const base::IniFile file = File();
    return {file.GetInt(kSharedSize, "all") == 1, file.GetInt(kSharedSize, "w"), file.GetInt(kSharedSize, "h")};
}

bool SaveWndPlace(const std::string& padCode, const StoredPlace& place) {
    const base::IniFile file = File();
    return !padCode.empty() && file.SetInt(padCode, "x", place.x) && file.SetInt(padCode, "y", place.y) &&
           file.SetInt(padCode, "w", place.width) && file.SetInt(padCode, "h", place.height) &&
           (place.screen == StoredScreen::Unknown || file.SetInt(padCode, "screen", static_cast<int>(place.screen))) &&
           file.SetText(padCode, "enable", "true");
}

bool SavePlayerSize(const PlayerSize& size) {
    const base::IniFile file = File();
    return file.SetInt(kSharedSize, "all", size.all ? 1 : 0) &&
           (size.width <= 0 || file.SetInt(kSharedSize, "w", size.width)) &&
           (size.height <= 0 || file.SetInt(kSharedSize, "h", size.height));
}

} // namespace channel
