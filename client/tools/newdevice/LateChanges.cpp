#include "newdevice/LateChanges.h"

#include "base/Log.h"
#include "newdevice/HistoryStore.h"

void LateChanges::Detach(const Holder& holder) {
    if (m_holder == &holder)
        m_holder = nullptr;
}

void LateChanges::Keep(const std::string& path, const std::vector<NewDeviceRecord>& records, bool retry) {
    if (records.empty())
        return;
    if (m_holder)
        return m_holder->TakeLateRecords(records, retry);
    // No window reads the file meanwhile: each opening reads it anew.
    HistoryStore history;
    history.Reset(HistoryStore::Read(path));
    for (const NewDeviceRecord& record : records)
        retry ? history.ApplyResult(record) : history.Append(record);
    if (!path.empty() && !history.Save(path))
        TS_LOG_WARNING("the late records of an identity change could not be saved");
}
