/*
 * Keeps the finished transfers in memory and turns them into one JSON array and back. Load takes
 * the path and fills the list through Parse; Add and Remove change only the list in memory, so a
 * change reaches the file once the caller follows it with Save. Parse and Serialise both keep the
 * order in which records were added. Clear forgets the path too, after which Save writes nothing
 * until a Load gives it a new one.
 */
#include "transfer/disk/page/FinishedRecords.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"

namespace {

constexpr int kUploadType = 1;
constexpr int kDownloadType = 2;

} // namespace

std::vector<FinishedTransfer> FinishedRecords::Parse(std::string_view text) {
    // The list is one line; whatever a broken write left after a line break is not part of it.
    if (const size_t end = text.rfind('\n'); end != std::string_view::npos)
        text = text.substr(0, end);
    std::vector<FinishedTransfer> records;
    if (text.empty())
        return records;
    const std::optional<Json::Value> root = base::ParseJson(text);
    if (!root || !root->isArray()) {
        TS_LOG_WARNING("the list of finished transfers is damaged; it is read as empty");
        return records;
    }
    for (const Json::Value& element : *root) {
        if (!element.isObject())
            continue;
        FinishedTransfer record;
        if (const Json::Value& id = base::JsonMember(element, "id"); id.isString())
            record.id = id.asString();
        if (const Json::Value& name = base::JsonMember(element, "name"); name.isString())
            record.name = name.asString();
        // A size or time that is missing or no integer keeps its default 0 and passes the check
        // below; a missing id or name stays empty and costs the record.
        if (const Json::Value& size = base::JsonMember(element, "size"); size.isInt64())
            record.size = size.asInt64();
        if (const Json::Value& time = base::JsonMember(element, "time"); time.isInt64())
            record.time = time.asInt64();
        // Any number other than 1, and a missing type too, reads as a download.
        if (const Json::Value& type = base::JsonMember(element, "type"); type.isInt())
            record.isUpload = type.asInt() == kUploadType;
        if (record.id.empty() || record.name.empty() || record.size < 0 || record.time < 0) {
            TS_LOG_WARNING("a damaged record of the finished transfers is left out");
            continue;
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::string FinishedRecords::Serialise(const std::vector<FinishedTransfer>& records) {
    Json::Value list(Json::arrayValue);
    for (const FinishedTransfer& record : records) {
        Json::Value entry(Json::objectValue);
        entry["id"] = record.id;
        entry["name"] = record.name;
        entry["size"] = Json::Int64{record.size};
        entry["time"] = Json::Int64{record.time};
        entry["type"] = record.isUpload ? kUploadType : kDownloadType;
        list.append(std::move(entry));
    }
    return base::WriteJson(list);
}

void FinishedRecords::Load(std::string path) {
    // Kept even when the file cannot be read, so that a later Save can still create it.
    m_path = std::move(path);
    m_records.clear();
    if (m_path.empty())
        return;
    if (const std::optional<std::string> text = base::ReadFileBytes(m_path))
        m_records = Parse(*text);
}

void FinishedRecords::Clear() {
    m_path.clear();
    m_records.clear();
}

const FinishedTransfer* FinishedRecords::Add(std::string_view key, std::string name, int64_t size, int64_t time,
                                             bool isUpload) {
    if (key.empty() || name.empty() || size < 0 || time < 0)
        return nullptr;
    // The id comes from the key alone: the same key added twice gives two records with one id.
    m_records.push_back({.id = util::algorithm::CalcStringMD5(key),
                         .name = std::move(name),
                         .size = size,
                         .time = time,
                         .isUpload = isUpload});
    // Points into the vector, so it is good only until the next Add, Remove, Load or Clear.
    return &m_records.back();
}

bool FinishedRecords::Remove(const std::string& id) {
    for (auto it = m_records.begin(); it != m_records.end(); ++it)
        if (it->id == id) {
            // Erasing invalidates `it`, so the walk ends here; of several records with this id the
            // oldest goes.
            m_records.erase(it);
            return true;
        }
    return false;
}

bool FinishedRecords::Save() const {
    return !m_path.empty() && base::WriteFileSafe(m_path, Serialise(m_records));
}
