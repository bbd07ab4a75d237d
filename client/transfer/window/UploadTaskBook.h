// The upload window's book of tasks: each file by its MD5, with the devices that it goes to and the stage it is in,
// so that the same file is not sent twice to a device and the limits can be counted. The UI thread files and changes
// tasks; the engines' threads count them through the window. Any thread; it calls nothing while it holds its lock.
#pragma once

#include "base/Guarded.h"
#include "transfer/window/UploadDevRecord.h"

#include <map>
#include <optional>

enum class BookState : int {
    UploadWaiting = 1,
    Uploading = 2,
    InstallWaiting = 3,
    Installing = 4,
    Stopped = 5,
    Failed = -1,
};

// What filing a task found.
enum class FileResult : int { Added = 0, AddedForTheRest = 2, Nothing = 3, Refused = -1 };

class UploadTaskBook {
public:
    // Files the task under the MD5 for the devices that no other task of the file serves; `devices` becomes those.
    FileResult File(const std::string& md5, int taskId, UploadDevices& devices, BookState state);
    // A local file's devices, until its MD5 is known. It waits to upload until SetState says otherwise.
    void SetLocalDevices(int taskId, const UploadDevices& devices);
    std::optional<UploadDevices> LocalDevices(int taskId) const;
    bool IsFiled(int taskId) const;

    // Also for a local task not yet filed, as one whose file check failed.
    void SetState(int taskId, BookState state);
    UploadDevices Devices(int taskId) const;
    void Remove(int taskId);
    void Clear();

    // Those of the tasks other than `besides`.
    int CountUploadStage(int besides = 0) const;
    int CountInstalling(int besides = 0) const;
    // Tasks neither failed nor stopped, local ones still without MD5 among them.
    int CountUnfinished() const;
    // The unfinished tasks filed before this one: those that it waits behind.
    int CountUnfinishedBefore(int taskId) const;

private:
    struct Entry {
        BookState state;
        int taskId;
        UploadDevices devices;
    };
    struct Local {
        UploadDevices devices;
        BookState state = BookState::UploadWaiting;
    };
    struct Books {
        std::map<int, Local> local;
        std::map<std::string, std::vector<Entry>> byMd5;
        // The order in which tasks came, by task id.
        std::map<int, int64_t> order;
        int64_t next = 0;
    };

    template <class Predicate>
    int Count(Predicate predicate) const;
    static Entry* FindEntry(Books& books, int taskId);

    base::Guarded<Books> m_books;
};

constexpr bool IsUnfinished(BookState state) {
    return state != BookState::Failed && state != BookState::Stopped;
}
