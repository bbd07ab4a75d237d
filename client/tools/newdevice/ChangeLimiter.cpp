#include "newdevice/ChangeLimiter.h"

#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Path.h"
#include "base/Text.h"
#include "base/Time.h"

#include <chrono>

namespace {

constexpr char kSection[] = "System Settings";
constexpr char kCountKey[] = "RenewListCnt";
constexpr char kDayKey[] = "CurrentDay";
// A stored day after today means the clock went back: the day counts as used up.
constexpr int kCountAfterClockChange = 100;

std::optional<int> PositiveNumber(const std::string& text) {
    const std::optional<int> number = base::ParseNumber(text);
    return number && *number >= 0 ? number : std::nullopt;
}

} // namespace

std::unique_ptr<ChangeLimiter> ChangeLimiter::ForCurrentUser() {
    return std::make_unique<ChangeLimiter>(util::Path::GetUserSystemIniPath());
}

ChangeLimiter::ChangeLimiter(std::string iniPath, Clock clock, Today today)
    : m_iniPath(std::move(iniPath)), m_clock(std::move(clock)), m_today(std::move(today)), m_day(m_today()) {
    if (m_iniPath.empty() || !base::FileExists(m_iniPath))
        return;
    const base::IniFile settings(m_iniPath);
    const int storedDay = settings.GetInt(kSection, kDayKey);
    if (m_day > storedDay)
        Save();
    else if (m_day == storedDay)
        m_count = settings.GetInt(kSection, kCountKey);
    else
        m_count = kCountAfterClockChange;
}

void ChangeLimiter::SetLimits(const std::string& dayLimit, const std::string& intervalSeconds) {
    m_dayLimit = PositiveNumber(dayLimit).value_or(m_dayLimit);
    m_intervalSeconds = PositiveNumber(intervalSeconds).value_or(m_intervalSeconds);
}

std::optional<std::string> ChangeLimiter::Check() {
    Roll();
    if (m_lastChange && m_clock() - *m_lastChange < int64_t{m_intervalSeconds} * 1000)
        return "请勿频繁操作。";
    if (m_count >= m_dayLimit)
        return "今日请求修改次数已达上限。";
    return std::nullopt;
}

void ChangeLimiter::Count() {
    Roll();
    ++m_count;
    m_lastChange = m_clock();
    Save();
}

int ChangeLimiter::CountToday() {
    Roll();
    return m_count;
}

void ChangeLimiter::Roll() {
    if (const int today = m_today(); today > m_day) {
        m_day = today;
        m_count = 0;
        Save();
    }
}

void ChangeLimiter::Save() const {
    const base::IniFile settings(m_iniPath);
    settings.SetInt(kSection, kCountKey, m_count);
    settings.SetInt(kSection, kDayKey, m_day);
}

int64_t ChangeLimiter::SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int ChangeLimiter::DefaultToday() {
    return util::time::GetTodayKey();
}
