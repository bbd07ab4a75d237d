// The running flag and the service's upload id of every upload task, by task id, shared by the engines, their workers,
// the transfers' progress and the windows. Upload ids are also noted, scrambled, in the user's "cacheFile.ini".
// Any thread; the innermost lock of the uploads: it calls nothing while it holds it.
#pragma once

#include "base/Guarded.h"
#include "base/Singleton.h"

#include <atomic>
#include <map>
#include <string>

class UploadCacheFileManager : public vokt::singleton<UploadCacheFileManager> {
public:
    bool HasFile(int taskId) const;
    // False for a task never marked: its transfer ends at its first report.
    bool IsRunning(int taskId) const;
    void SetRunning(int taskId, bool running);
    // -1 for an id that names no task; 0 until known, or when the id belongs to the other engine.
    int GetUploadId(int taskId, bool isPad) const;
    bool SaveUploadId(int taskId, bool isPad, int64_t uploadId);
    bool RemoveFile(int taskId);
    // Forgets the tasks of one engine, the device engine's (isPad) or the cloud disk's: the other's go on.
    void Clear(bool isPad);
    // Empties the user's file: nothing reads it back, and no id of an earlier login is of use.
    void DropStoredIds();

    // Whether the file pages show their notice before the cloud disk is emptied. UI thread.
    bool IsExpireTipEnabled() const { return m_expireTip; }
    void SetExpireTipEnabled(bool enabled) { m_expireTip = enabled; }

    // XOR with a fixed byte, then Base64: what the file holds is no plain record.
    static std::string Scramble(const std::string& text);

private:
    struct Entry {
        bool running = false;
        bool isPad = false;
        int uploadId = 0;
    };

    base::Guarded<std::map<int, Entry>> m_entries;
    std::atomic<bool> m_expireTip{true};
};
