// One upload of a local file: the record that an engine queues and a worker sends. Owned by exactly one of the
// engine's queues, its preparing thread or the worker that sends it; the fields are read and written only by that
// owner.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

enum class TaskState : int {
    Waiting = -1,
    // The local file is gone, or its preparation failed.
    FileMissing = 0,
    // Complete on the server: only the finish remains.
    Uploaded = 1,
    Failed = 2,
    Running = 3,
    Stopped = 5,
    // Read back without a state; resumed like Running.
    Restored = 6,
};

// Why an upload failed, as the window's messages carry it.
enum class UploadStatus : int {
    NoUploadServer = -1,
    NoSpace = -2,
    UploadFailed = -4,
    NetworkError = -5,
    FileNotFound = -6,
};

// The states that ask for an immediate start when queued.
constexpr bool IsResumeState(TaskState state) {
    return state == TaskState::Uploaded || state == TaskState::Running || state == TaskState::Restored;
}

struct UploadTask {
    // The service's number for the upload, once the upload server has named it.
    int id = 0;
    int idcId = 0;
    int fileType = 0;
    TaskState fileStatus = TaskState::Waiting;
    int64_t fileSize = 0;
    // The name shown and sent: the file's, or the app's label with ".apk".
    std::string fileName;
    std::string packageName;
    std::string version;
    std::string versionCode;
    std::string md5;
    std::string sha;
    // The upload server that serves the task; empty until asked.
    std::string panServer;
    std::string localPath;
    std::string batchNo;
    bool isPad = true;
    bool isSyncPan = false;
    // Starts when queued; cleared by a failure or a stop.
    bool retryFlag = true;
    int64_t bytesDone = 0;
    std::string message;
    int taskId = 0;
    // The target devices' codes, joined by commas.
    std::string padCodeList;
    // The cloud disk's record file of the task, in the folder of the account that made it.
    std::string recordPath;
    // Milliseconds since 1970 when the task was first taken on.
    int64_t addTime = 0;
};

using TaskPtr = std::unique_ptr<UploadTask>;
