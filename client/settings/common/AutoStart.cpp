#include "settings/common/AutoStart.h"

#include "base/UserSettings.h"

namespace settings {

bool IsAutoStartOn() {
    return prefs::IsAutoStart(prefs::ProgramPath());
}

bool SwitchAutoStart(bool on) {
    return prefs::SetAutoStart(prefs::ProgramPath(), on);
}

} // namespace settings
