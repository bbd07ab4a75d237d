#include "session/PlaySettings.h"

#include "base/IniFile.h"
#include "base/Path.h"

namespace Tool::regedit {
namespace {

constexpr char kSection[] = "System Settings";

int ReadUserSetting(const char* key) {
    return base::IniFile(Path::GetUserSystemIniPath()).GetInt(kSection, key, -1);
}

} // namespace

int GetVideoQuality() {
    // The file holds the position in the settings page's list, which ends with automatic quality.
    constexpr int kLevels[] = {1, 2, 3, 4, 0};
    constexpr int kDefaultLevel = 3;
    const int position = ReadUserSetting("Quality");
    return position >= 0 && position < std::ssize(kLevels) ? kLevels[position] : kDefaultLevel;
}

bool GetInputLocal() {
    return ReadUserSetting("InputLocal") == 1;
}

void SetVideoQuality(int choice) {
    base::IniFile(Path::GetGlobalSystemIniPath()).SetInt(kSection, "VideoQuality", choice);
}

} // namespace Tool::regedit
