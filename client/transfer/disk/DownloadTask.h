// One download of a cloud-disk file to this PC, as the download manager queues it, a worker fills it and the download
// list shows it. A task belongs to exactly one of the manager's queue, the worker that transfers it, or a message on
// its way to the list (which then holds a copy).
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

enum class DownloadState : int {
    // Transferring, or queued to start at once.
    Downloading = 0,
    Finished = 1,
    Paused = 2,
    // Waiting for a free download slot.
    Waiting = 3,
    Failed = 4,
    Deleted = 5,
    NoLocalSpace = 6,
};

// States that a worker may take from the queue.
constexpr bool IsTakeableState(DownloadState state) {
    return state == DownloadState::Downloading || state == DownloadState::Finished || state == DownloadState::Waiting;
}

// Ends the local path while the file is incomplete; only such a path is ever emptied or deleted.
inline constexpr std::string_view kPartialExtension = ".tessarune";

bool HasPartialExtension(std::string_view path);

struct DownloadTaskInfo {
    // Bytes present in the local file.
    int64_t downloaded = 0;
    // Of the cloud-disk file; a task of 0 or less is never taken.
    int64_t size = 0;
    // Receives the task's WM_DOWNLOAD_* messages.
    HWND owner = nullptr;
    DownloadState state = DownloadState::Downloading;
    // The file's address on its upload server, without the session: the transfer adds the current one.
    std::string url;
    // As the cloud disk lists it: 32 lower-case hex digits.
    std::string md5;
    // Shown in the list (UTF-8).
    std::string name;
    // The final path followed by kPartialExtension (UTF-8).
    std::string localPath;
    // Shown for a failed task.
    std::string message;
    // The account's record folder that the task's record file lives in; set by the manager.
    std::string recordFolder;
};

using DownloadTaskPtr = std::unique_ptr<DownloadTaskInfo>;
