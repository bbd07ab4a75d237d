#include "popups/DailyStamp.h"

#include "base/IniFile.h"
#include "base/Path.h"
#include "base/Time.h"

namespace {

constexpr char kKey[] = "time";

} // namespace

bool DailyStamp::IsToday() const {
    return base::IniFile(util::Path::GetUserSystemIniPath()).GetInt(m_section, kKey, -1) == util::time::GetTodayKey();
}

void DailyStamp::Stamp() const {
    base::IniFile(util::Path::GetUserSystemIniPath()).SetInt(m_section, kKey, util::time::GetTodayKey());
}
