// The record files of one account's downloads: one JSON file per task in the account's "download" folder, so that the
// list of unfinished downloads survives a logout and a restart. Any thread; a store holds no state but its folder.
#pragma once

#include "transfer/disk/DownloadTask.h"

#include <optional>
#include <string>
#include <vector>

class DownloadRecordStore {
public:
    // `folder` is the account's record folder; an empty one (or one too long to use) disables the records.
    explicit DownloadRecordStore(std::string folder);

    // The user folder's "download" folder, created when missing; empty when the user folder is unknown or the path
    // would be longer than a record folder may be.
    static std::string FolderOf(const std::string& userFolder);

    const std::string& Folder() const { return m_folder; }
    bool Enabled() const { return !m_folder.empty(); }

    // The record file of a partial-download path: the folder, "\", the MD5 hex of the path and ".txt".
    std::string PathFor(const std::string& localPath) const;

    // Replaces the task's record in one step. False for a task without md5, path, url or name, or a failed write.
    [[nodiscard]] bool Write(const DownloadTaskInfo& task) const;
    // A task from a record file; nothing for a damaged file or one whose "path" is no partial-download path (with a
    // log line). `downloaded` and the state follow the local file's size.
    std::optional<DownloadTaskInfo> Read(const std::string& recordFile) const;
    // The state of the record of `localPath` becomes `state`. False when there is no such record or the write fails.
    bool SetState(const std::string& localPath, DownloadState state) const;
    bool Remove(const std::string& localPath) const;
    // Every record file of the folder.
    std::vector<std::string> List() const;

    // The JSON line of a task, and back. Exposed for the tests of the file format.
    static std::string Format(const DownloadTaskInfo& task);
    static std::optional<DownloadTaskInfo> Parse(std::string_view text);

private:
    std::string m_folder;
};

// The text of a failed task whose local file is larger than the cloud file.
inline constexpr const char* kDamagedDownloadText = "文件信息异常，请重新下载";
