#include "settings/common/AutoStart.h"

#include "base/UserSettings.h"

namespace settings {

bool IsAutoStartOn() {
    return prefs::IsAutoStart(prefs::ProgramPath());
}

std::string SwitchAutoStart(bool on) {
    switch (prefs::SetAutoStart(prefs::ProgramPath(), on)) {
    case prefs::AutoStartWrite::Done:
        return {};
    case prefs::AutoStartWrite::KeyRefused:
        return "打开注册表失败";
    case prefs::AutoStartWrite::ValueRefused:
        break;
    }
    return "写入注册表失败";
}

} // namespace settings
