#include "tools/location/LocationRecords.h"

#include "base/IniFile.h"
#include "base/Json.h"
#include "base/Path.h"
#include "base/Text.h"

#include <json/writer.h>

#include <algorithm>

namespace location {
namespace {

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

} // namespace

std::string PositionFile::DefaultPath() {
    const std::string folder = util::Path::GetProgramDir();
    return folder.empty() ? std::string() : folder + "GpsPostion.ini";
}

std::optional<std::pair<std::string, std::string>> PositionFile::Read(const std::string& padCode) const {
    const base::IniFile file(m_path);
    std::string longitude = WithoutBlanks(file.GetText(padCode, "Lng"));
    std::string latitude = WithoutBlanks(file.GetText(padCode, "Lat"));
    if (longitude.empty() || latitude.empty())
        return std::nullopt;
    return std::pair(std::move(longitude), std::move(latitude));
}

void PositionFile::Save(const std::string& padCode, const std::string& longitude, const std::string& latitude) const {
    const base::IniFile file(m_path);
    // What cannot be written is only lost for the next window.
    (void)file.SetText(padCode, "Lng", longitude);
    (void)file.SetText(padCode, "Lat", latitude);
}

std::string HistoryTime(int year, int month, int day, int hour, int minute) {
    return base::Format("%d.%d.%d %02d:%02d", year, month, day, hour, minute);
}

void LocationHistory::Load(const std::string& text) {
    m_records.clear();
    const std::optional<Json::Value> records = base::ParseJson(text);
    if (!records || !records->isArray())
        return;
    for (const Json::Value& record : *records) {
        m_records.push_back(
            {base::JsonField<std::string>(record, "strTime"), base::JsonField<std::string>(record, "strDeviceName"),
             base::JsonField<std::string>(record, "strAddress"), base::JsonField<std::string>(record, "strStatus")});
    }
    if (m_records.size() > kMostRecords)
        m_records.erase(m_records.begin(), m_records.end() - kMostRecords);
}

std::string LocationHistory::Format() const {
    Json::Value records;
    for (const HistoryRecord& record : m_records) {
        records.append(base::JsonObject({{"strTime", record.time},
                                         {"strDeviceName", record.padName},
                                         {"strAddress", record.address},
                                         {"strStatus", record.status}}));
    }
    Json::StreamWriterBuilder styled;
    styled["indentation"] = "   ";
    styled["emitUTF8"] = true;
    return Json::writeString(styled, records);
}

void LocationHistory::Add(HistoryRecord record) {
    m_records.push_back(std::move(record));
    if (m_records.size() > kMostRecords)
        m_records.erase(m_records.begin());
}

} // namespace location
