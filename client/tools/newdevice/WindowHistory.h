// The history of identity changes while the one-click window is open. Its file is read on a worker while the window
// already works: this opening's changes follow the file's records, and the answers of a retry that come meanwhile wait
// until those are in. Nothing is written before the file has been read, so that a history is never written over by one
// that lacks its records. UI thread; no Win32.
#pragma once

#include "newdevice/HistoryStore.h"

#include <string>
#include <vector>

class WindowHistory {
public:
    // The account's file; empty when there is no account or no folder, and then nothing is read or written.
    explicit WindowHistory(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }
    bool Loaded() const { return m_loaded; }
    HistoryStore& Store() { return m_store; }
    const HistoryStore& Store() const { return m_store; }

    // The file's records, as the worker read them.
    void TakeFile(HistoryStore::Records records);
    // A retry's records replace those of their batch; a change's are added. True when they are in the shown history,
    // which has then been saved.
    bool TakeLate(const std::vector<NewDeviceRecord>& records, bool retry);
    void Save() const;
    // As the window closes: a file not read yet is read now, so that this opening's changes follow its records.
    void SaveAtClose();

private:
    void Merge(HistoryStore::Records records);

    const std::string m_path;
    HistoryStore m_store;
    bool m_loaded = false;
    // Late answers of a retry that came while the file was read.
    std::vector<NewDeviceRecord> m_lateRetries;
};
