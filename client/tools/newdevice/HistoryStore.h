// The user's identity changes, one record per device and change, and their file. The file is read on a worker and
// the store is then used on the UI thread alone. No Win32.
#pragma once

#include "newdevice/NewDeviceRecord.h"

#include <deque>
#include <string>
#include <vector>

struct BatchCounts {
    int successes = 0;
    int failures = 0;
};

class HistoryStore {
public:
    using Records = std::deque<NewDeviceRecord>;

    // The account's file in the cache folder; empty when there is no account or no folder.
    static std::string FilePath(const std::string& account);
    // A missing or damaged file gives no records; an element that cannot be read is left out. Both are logged.
    static Records Read(const std::string& path);
    static Records Parse(std::string_view text);
    static std::string Format(const Records& records);

    // Writes nothing without records, so that a history is never emptied by an opening that had none.
    bool Save(const std::string& path) const;

    const Records& All() const { return m_records; }
    void Reset(Records records) { m_records = std::move(records); }
    void Append(NewDeviceRecord record) { m_records.push_back(std::move(record)); }

    // The changes, each named by its time, in the order of their first records.
    std::vector<std::string> Batches() const;
    std::vector<NewDeviceRecord> Batch(const std::string& time) const;
    BatchCounts Counts(const std::string& time) const;

    // A retry's or a restore's answer for one device of its batch. A record without an IMEI brought no identity, so
    // only its outcome is taken.
    void ApplyResult(const NewDeviceRecord& record);
    // What the details window made of a record: it replaces the one of the same device and time, whose flags it
    // keeps when it failed.
    void Replace(const NewDeviceRecord& record);
    // Equal times keep their order.
    void SortByTime(bool newestFirst);

private:
    Records m_records;
};
