// What the location window remembers: the last point given to each device, beside the program, and the user's
// latest applied points. Any thread, one object at a time.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace location {

// An INI file with a section for each device code, holding "Lng" and "Lat".
class PositionFile {
public:
    explicit PositionFile(std::string path) : m_path(std::move(path)) {}
    // "GpsPostion.ini" beside the program: the name is spelled so.
    static std::string DefaultPath();

    // Longitude and latitude; nothing unless both are there.
    std::optional<std::pair<std::string, std::string>> Read(const std::string& padCode) const;
    void Save(const std::string& padCode, const std::string& longitude, const std::string& latitude) const;

private:
    std::string m_path;
};

struct HistoryRecord {
    std::string time;
    std::string padName;
    std::string address;
    std::string status;
};

// "2024.9.1 08:05": month, day and hour as they are, minutes in two digits.
std::string HistoryTime(int year, int month, int day, int hour, int minute);

// The records are kept oldest first, and only the newest ten remain.
class LocationHistory {
public:
    static constexpr std::size_t kMostRecords = 10;

    // A damaged or missing file gives no records.
    void Load(const std::string& text);
    // JSON text: an array of records, or null when there are none.
    std::string Format() const;
    void Add(HistoryRecord record);

    const std::vector<HistoryRecord>& Records() const { return m_records; }

private:
    std::vector<HistoryRecord> m_records;
};

} // namespace location
