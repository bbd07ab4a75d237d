#include "session/PlaySettings.h"

#include "base/UserSettings.h"

namespace Tool::regedit {

int GetVideoQuality() {
    // The stream's levels in the order of the settings list, which ends with automatic quality.
    constexpr int kLevels[] = {1, 2, 3, 4, 0};
    return kLevels[static_cast<int>(prefs::Get(prefs::kQuality))];
}

bool GetInputLocal() {
    return prefs::Get(prefs::kInputLocal);
}

void SetVideoQuality(int choice) {
    prefs::Set(prefs::kChosenQuality, choice);
}

} // namespace Tool::regedit
