// One download worker of the cloud disk: takes the download manager's next task, checks whether the local file is
// already complete, transfers it under the configured speed limit with up to three attempts, and tells the task's
// owner how it ended. Its own thread runs every step; StopFile, CurrentPath and IsIdle come from the manager under its
// lock, and StartFile from the manager outside it.
#pragma once

#include "base/BaseThread.h"
#include "base/Guarded.h"
#include "base/HttpClient.h"
#include "transfer/disk/DownloadTask.h"

#include <cstdint>
#include <stop_token>
#include <string>

class DownloadManager;
class HttpDownloadRequest;

class DownloadFileThread final : public BaseThread {
public:
    DownloadFileThread(DownloadManager& manager, std::string name);
    ~DownloadFileThread() override;

    // Starts the worker when it does not run. -1 when it runs another transfer: that one is never aborted for it.
    int StartFile(const std::string& localPath);
    // Ends the transfer of `localPath`; with `deleteFile` its partial file is deleted when it ends.
    int StopFile(const std::string& localPath, bool deleteFile);
    // Ends whatever transfer runs, as when the account is left.
    void AbortTransfer();
    // Empty between tasks.
    std::string CurrentPath() const;
    bool IsIdle() const;

    // Bytes per second: the remote configuration's value in MiB per second, when positive, else this.
    static constexpr int64_t kDefaultSpeedLimit = 30 * 1024 * 1024;
    // For tests and the bench: no configuration request, this limit (0 for none).
    void SetSpeedLimit(int64_t bytesPerSecond);

private:
    struct Current {
        std::string path;
        HttpDownloadRequest* request = nullptr;
    };

    void DoRun(std::stop_token stop) override;
    // 0 when the file is complete; else the task's state says why not.
    int DownloadTask(DownloadTaskInfo& task, const std::stop_token& stop);
    void FinishTask(DownloadTaskPtr task);
    void RequestSpeedConfig(const std::stop_token& stop);
    void Post(HWND owner, UINT message, const std::string& path, LPARAM lParam) const;

    DownloadManager& m_manager;
    int64_t m_speedLimit = 0;
    bool m_speedLimitFixed = false;
    base::Guarded<Current> m_current;
    base::HttpClient m_http;
};

// The limit that a configuration value in MiB per second gives; the default for a missing, bad or non-positive one.
int64_t DownloadSpeedLimitFrom(const std::string& configValue);

// Whether the local file of a task is the cloud file: its size and MD5 match. A larger or different file is deleted
// (downloaded becomes 0), so that the next transfer starts again from byte 0. A stop ends the digest: the file is then
// not complete, and stays.
bool IsFileComplete(DownloadTaskInfo& task, const std::stop_token& stop = {});
