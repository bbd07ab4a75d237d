#include "newdevice/WindowHistory.h"

#include "base/Log.h"

void WindowHistory::TakeFile(HistoryStore::Records records) {
    const bool late = !m_lateRetries.empty();
    Merge(std::move(records));
    if (late)
        Save();
}

bool WindowHistory::TakeLate(const std::vector<NewDeviceRecord>& records, bool retry) {
    // A retry's batch is in the file, which is still being read.
    if (retry && !m_loaded) {
        m_lateRetries.insert(m_lateRetries.end(), records.begin(), records.end());
        return false;
    }
    for (const NewDeviceRecord& record : records)
        retry ? m_store.ApplyResult(record) : m_store.Append(record);
    if (!m_loaded || records.empty())
        return false;
    Save();
    return true;
}

void WindowHistory::Save() const {
    if (m_loaded && !m_path.empty() && !m_store.All().empty() && !m_store.Save(m_path))
        TS_LOG_WARNING("the history of identity changes could not be saved");
}

void WindowHistory::SaveAtClose() {
    if (!m_loaded && (!m_store.All().empty() || !m_lateRetries.empty()))
        Merge(HistoryStore::Read(m_path));
    Save();
}

void WindowHistory::Merge(HistoryStore::Records records) {
    // Changes made while the file was read come after its records.
    records.insert(records.end(), m_store.All().begin(), m_store.All().end());
    m_store.Reset(std::move(records));
    m_loaded = true;
    for (const NewDeviceRecord& record : std::exchange(m_lateRetries, {}))
        m_store.ApplyResult(record);
}
