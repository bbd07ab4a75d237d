// The record files of one account's cloud-disk uploads: one JSON file per task in the account's "upload" folder, named
// by the MD5 of the task id, so that unfinished uploads reappear after a restart. The engine's thread, its workers and
// the upload list may each rewrite one task's file; writes and read-rewrites of a file are serialised here. Any thread.
#pragma once

#include "base/Guarded.h"
#include "transfer/engine/UploadTask.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UploadRecordStore {
public:
    // `folder` is the account's record folder; an empty one disables the records.
    explicit UploadRecordStore(std::string folder);

    // The user folder's "upload" folder, created when missing; empty when the user folder is unknown or the path too
    // long.
    static std::string FolderOf(const std::string& userFolder);

    const std::string& Folder() const { return m_folder; }
    // The folder, "\", the MD5 hex of the decimal id and ".txt"; empty for an id below 1 or without a folder.
    std::string PathFor(int taskId) const;

    // Replaces the task's record in one step. False for a task without local path, or a failed write. A record
    // without md5 is that of a file not checked yet, which is checked when the record is taken back.
    [[nodiscard]] bool Write(const UploadTask& task);
    // Reads the task's record, lets `change` alter it and writes it back, with no other write in between. False
    // when there is no readable record or the write fails.
    bool Rewrite(int taskId, const std::function<void(UploadTask&)>& change);
    bool Remove(int taskId);
    // Every record file of the folder.
    std::vector<std::string> List() const;

    // A task from a record file; nothing (with a log line) for a damaged one. The record path comes from the task id
    // in this folder, never from the file.
    std::optional<UploadTask> Read(const std::string& recordFile) const;

    // The JSON line of a task, and back. Exposed for the tests of the file format.
    static std::string Format(const UploadTask& task);
    static std::optional<UploadTask> Parse(std::string_view text);

private:
    std::string m_folder;
    base::Guarded<int> m_writes;
};
