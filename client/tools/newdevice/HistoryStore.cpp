#include "newdevice/HistoryStore.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/Path.h"

#include <algorithm>

namespace {

using Record = NewDeviceRecord;

// The file's members; peers of older versions read the same file.
constexpr std::pair<const char*, std::string Record::*> kTexts[] = {
    {"PadId", &Record::padId},
    {"ModifyTime", &Record::modifyTime},
    {"PhoneBrands", &Record::phoneBrands},
    {"PhoneType", &Record::phoneType},
    {"SerialNumber", &Record::serialNumber},
    {"AndroidID", &Record::androidId},
    {"WiFiMac", &Record::wifiMac},
    {"IMEINumber", &Record::imeiNumber},
    {"DeviceCode", &Record::deviceCode},
    {"ManuFacturerName", &Record::manufacturerName},
    {"Result", &Record::result},
};
constexpr std::pair<const char*, bool Record::*> kFlags[] = {
    {"bImei", &Record::bImei},     {"bAndroidId", &Record::bAndroidId},     {"bWiFiMac", &Record::bWiFiMac},
    {"bSerial", &Record::bSerial}, {"bPhoneBrands", &Record::bPhoneBrands},
};
constexpr char kSuccess[] = "Success";

// Nothing when a member has a type that does not fit; a missing member is empty, or false.
std::optional<Record> ReadRecord(const Json::Value& element, std::string& problem) {
    if (!element.isObject()) {
        problem = "not an object";
        return std::nullopt;
    }
    Record record;
    for (const auto& [name, text] : kTexts) {
        const Json::Value& member = base::JsonMember(element, name);
        if (!member.isNull() && !member.isString()) {
            problem = name;
            return std::nullopt;
        }
        record.*text = member.asString();
    }
    for (const auto& [name, flag] : kFlags) {
        const Json::Value& member = base::JsonMember(element, name);
        if (!member.isNull() && !member.isBool() && !member.isIntegral()) {
            problem = name;
            return std::nullopt;
        }
        record.*flag = !member.isNull() && member.asBool();
    }
    const Json::Value& success = base::JsonMember(element, kSuccess);
    if (!success.isNull() && !success.isIntegral() && !success.isBool()) {
        problem = kSuccess;
        return std::nullopt;
    }
    // Any number other than 1 is a failure, however large.
    record.success = success.isBool() ? success.asBool() : success.isInt() && success.asInt() == 1;
    return record;
}

Json::Value WriteRecord(const Record& record) {
    Json::Value element(Json::objectValue);
    element[kSuccess] = record.success ? 1 : 0;
    for (const auto& [name, text] : kTexts)
        element[name] = record.*text;
    for (const auto& [name, flag] : kFlags)
        element[name] = record.*flag;
    return element;
}

// Whatever follows the array is ignored, as older versions did.
std::optional<Json::Value> ParseArray(std::string_view text) {
    if (auto json = base::ParseJson(text, base::JsonSyntax::WithComments))
        return json;
    const size_t end = text.rfind(']');
    return end == std::string_view::npos ? std::nullopt
                                         : base::ParseJson(text.substr(0, end + 1), base::JsonSyntax::WithComments);
}

} // namespace

std::string HistoryStore::FilePath(const std::string& account) {
    const std::string folder = util::Path::GetAppCachePath();
    if (account.empty() || folder.empty())
        return {};
    return folder + "new_devices_data_" + base::SafeFileName(account) + ".json";
}

HistoryStore::Records HistoryStore::Read(const std::string& path) {
    const std::optional<std::string> text = path.empty() ? std::nullopt : base::ReadFileBytes(path);
    return text ? Parse(*text) : Records{};
}

HistoryStore::Records HistoryStore::Parse(std::string_view text) {
    if (text.empty())
        return {};
    const std::optional<Json::Value> json = ParseArray(text);
    if (!json || !json->isArray()) {
        TS_LOG_WARNING("the history of identity changes cannot be read, %d bytes", static_cast<int>(text.size()));
        return {};
    }
    Records records;
    for (const Json::Value& element : *json) {
        std::string problem;
        if (std::optional<Record> record = ReadRecord(element, problem))
            records.push_back(std::move(*record));
        else
            TS_LOG_WARNING("a record of the identity changes is left out: %s", problem.c_str());
    }
    return records;
}

std::string HistoryStore::Format(const Records& records) {
    Json::Value array(Json::arrayValue);
    for (const Record& record : records)
        array.append(WriteRecord(record));
    return base::WriteJson(array);
}

bool HistoryStore::Save(const std::string& path) const {
    if (path.empty() || m_records.empty())
        return false;
    return base::WriteFileSafe(path, Format(m_records));
}

std::vector<std::string> HistoryStore::Batches() const {
    std::vector<std::string> times;
    for (const Record& record : m_records) {
        if (!record.modifyTime.empty() && std::ranges::find(times, record.modifyTime) == times.end())
            times.push_back(record.modifyTime);
    }
    return times;
}

std::vector<NewDeviceRecord> HistoryStore::Batch(const std::string& time) const {
    std::vector<NewDeviceRecord> batch;
    std::ranges::copy_if(m_records, std::back_inserter(batch),
                         [&time](const Record& record) { return record.modifyTime == time; });
    return batch;
}

BatchCounts HistoryStore::Counts(const std::string& time) const {
    BatchCounts counts;
    for (const Record& record : m_records) {
        if (record.modifyTime == time)
            ++(record.success ? counts.successes : counts.failures);
    }
    return counts;
}

void HistoryStore::ApplyResult(const NewDeviceRecord& result) {
    for (Record& record : m_records) {
        if (record.modifyTime != result.modifyTime || record.padId != result.padId)
            continue;
        if (result.imeiNumber.empty()) {
            record.result = result.result;
            record.success = result.success;
        } else {
            // The device stays the one of the batch, and so does what the change asked for.
            Record replaced = result;
            replaced.deviceCode = record.deviceCode.empty() ? result.deviceCode : record.deviceCode;
            TakeFlags(replaced, record);
            record = std::move(replaced);
        }
    }
}

void HistoryStore::Replace(const NewDeviceRecord& changed) {
    const auto found = std::ranges::find_if(m_records, [&changed](const Record& record) {
        return record.deviceCode == changed.deviceCode && record.modifyTime == changed.modifyTime;
    });
    if (found == m_records.end())
        return;
    Record replaced = changed;
    if (!changed.success)
        TakeFlags(replaced, *found);
    *found = std::move(replaced);
}

void HistoryStore::SortByTime(bool newestFirst) {
    std::ranges::stable_sort(m_records, [newestFirst](const Record& a, const Record& b) {
        return newestFirst ? IsLater(a.modifyTime, b.modifyTime) : IsLater(b.modifyTime, a.modifyTime);
    });
}
