// Remembers in the user's settings on which day something was last shown, so that it comes once a day. UI thread.
#pragma once

#include <string>

class DailyStamp {
public:
    // The section of the user's "System.ini" whose "time" holds the day.
    explicit DailyStamp(std::string section) : m_section(std::move(section)) {}

    bool IsToday() const;
    void Stamp() const;

private:
    std::string m_section;
};
