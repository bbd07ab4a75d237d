#include "channel/StoredPlaces.h"

#include "base/UserSettings.h"

#include <vector>

namespace channel {

StoredPlace ReadWndPlace(const std::string& padCode) {
    const base::IniHold held = prefs::Hold(prefs::Store::WindowsData);
    const int screen = prefs::Get(prefs::kPlaceScreen, padCode);
    const bool isKnown =
        screen == static_cast<int>(StoredScreen::Portrait) || screen == static_cast<int>(StoredScreen::Landscape);
    return {prefs::Get(prefs::kPlaceLeft, padCode), prefs::Get(prefs::kPlaceTop, padCode),
            prefs::Get(prefs::kPlaceWidth, padCode), prefs::Get(prefs::kPlaceHeight, padCode),
            isKnown ? StoredScreen{screen} : StoredScreen::Unknown};
}

PlayerSize GetPlayerSize() {
    const base::IniHold held = prefs::Hold(prefs::Store::WindowsData);
    return {prefs::Get(prefs::kOneSizeForAll), prefs::Get(prefs::kSharedWidth), prefs::Get(prefs::kSharedHeight)};
}

// One write of the file, which every play window makes as it closes.
bool SaveWndPlace(const std::string& padCode, const StoredPlace& place) {
    std::vector<prefs::RowValue> rows{{prefs::kPlaceLeft, place.x},
                                      {prefs::kPlaceTop, place.y},
                                      {prefs::kPlaceWidth, place.width},
                                      {prefs::kPlaceHeight, place.height}};
    if (place.screen != StoredScreen::Unknown)
        rows.emplace_back(prefs::kPlaceScreen, static_cast<int>(place.screen));
    rows.emplace_back(prefs::kPlaceWritten, "true");
    return !padCode.empty() && prefs::SetTogether(rows, padCode);
}

bool SavePlayerSize(const PlayerSize& size) {
    const base::IniHold held = prefs::Hold(prefs::Store::WindowsData);
    return prefs::Set(prefs::kOneSizeForAll, size.all) &&
           (size.width <= 0 || prefs::Set(prefs::kSharedWidth, size.width)) &&
           (size.height <= 0 || prefs::Set(prefs::kSharedHeight, size.height));
}

} // namespace channel
