// How often the user may give phones a new identity: a shortest interval between two changes and a number of changes
// a day, both set by the service, and the day's count in the user's settings. One for each user for the whole
// process, so that reopening the window lifts no limit. UI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ChangeLimiter {
public:
    // Milliseconds of a steady clock.
    using Clock = std::function<int64_t()>;
    // Days since 1970, as util::time::GetTodayKey counts them.
    using Today = std::function<int()>;

    static constexpr int kDefaultDayLimit = 100;
    static constexpr int kDefaultIntervalSeconds = 15;

    // Over the logged-in user's settings.
    static std::unique_ptr<ChangeLimiter> ForCurrentUser();
    // The count is read from the settings file at `iniPath`; an empty path keeps it in memory alone.
    explicit ChangeLimiter(std::string iniPath, Clock clock = SteadyMs, Today today = DefaultToday);

    // A value that is missing or no number leaves its limit as it was.
    void SetLimits(const std::string& dayLimit, const std::string& intervalSeconds);

    // The refusal to show, or nothing when a change may be sent.
    std::optional<std::string> Check();
    // A change has been answered.
    void Count();

    int CountToday();

private:
    static int64_t SteadyMs();
    static int DefaultToday();
    // A new day starts the count again.
    void Roll();
    void Save() const;

    const std::string m_iniPath;
    const Clock m_clock;
    const Today m_today;
    int m_dayLimit = kDefaultDayLimit;
    int m_intervalSeconds = kDefaultIntervalSeconds;
    int m_count = 0;
    int m_day = 0;
    std::optional<int64_t> m_lastChange;
};
