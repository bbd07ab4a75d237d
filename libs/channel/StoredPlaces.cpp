#include "channel/StoredPlaces.h"

#include "base/UserSettings.h"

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

bool SaveWndPlace(const std::string& padCode, const StoredPlace& place) {
    const base::IniHold held = prefs::Hold(prefs::Store::WindowsData);
    return !padCode.empty() && prefs::Set(prefs::kPlaceLeft, place.x, padCode) &&
           prefs::Set(prefs::kPlaceTop, place.y, padCode) && prefs::Set(prefs::kPlaceWidth, place.width, padCode) &&
           prefs::Set(prefs::kPlaceHeight, place.height, padCode) &&
           (place.screen == StoredScreen::Unknown ||
            prefs::Set(prefs::kPlaceScreen, static_cast<int>(place.screen), padCode)) &&
           prefs::Set(prefs::kPlaceWritten, "true", padCode);
}

bool SavePlayerSize(const PlayerSize& size) {
    const base::IniHold held = prefs::Hold(prefs::Store::WindowsData);
    return prefs::Set(prefs::kOneSizeForAll, size.all) &&
           (size.width <= 0 || prefs::Set(prefs::kSharedWidth, size.width)) &&
           (size.height <= 0 || prefs::Set(prefs::kSharedHeight, size.height));
}

} // namespace channel
