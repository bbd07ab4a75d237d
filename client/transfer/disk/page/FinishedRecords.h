// The transfers to and from the cloud disk that have finished, as the user's "disk_list.txt" keeps them across runs.
// Plain model; UI thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FinishedTransfer {
    // 32 lower-case hexadecimal digits: the MD5 of the key its list gave it.
    std::string id;
    std::string name;
    int64_t size = 0;
    // Milliseconds since 1970.
    int64_t time = 0;
    bool isUpload = false;

    bool operator==(const FinishedTransfer&) const = default;
};

class FinishedRecords {
public:
    // The file's records, oldest first; a damaged file gives none and a log line.
    static std::vector<FinishedTransfer> Parse(std::string_view text);
    static std::string Serialise(const std::vector<FinishedTransfer>& records);

    // Empty `path`: nothing is read, and nothing will be written.
    void Load(std::string path);
    void Clear();
    // Nothing for an empty key or name, or a negative size or time. The new record, or nothing.
    const FinishedTransfer* Add(std::string_view key, std::string name, int64_t size, int64_t time, bool isUpload);
    bool Remove(const std::string& id);
    // Writes the file in one step; false when it could not be written or there is no file.
    [[nodiscard]] bool Save() const;

    // Oldest first; a list shows them newest on top.
    const std::vector<FinishedTransfer>& Records() const { return m_records; }
    size_t Count() const { return m_records.size(); }

private:
    std::string m_path;
    std::vector<FinishedTransfer> m_records;
};
