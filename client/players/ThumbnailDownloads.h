// Fetches screenshots on workers and posts them, decoded, to the main window. A device has at most one download
// waiting. UI thread.
#pragma once

#include "base/ThreadPool.h"

#include <stop_token>

struct ThumbnailTask {
    int padId = 0;
    std::string padCode;
    std::string url;
    bool paas = false;
    std::string token;
};

class ThumbnailDownloads {
public:
    // `onPaasLost` runs on a worker, for a device that the paas service will not serve.
    explicit ThumbnailDownloads(std::function<void(int padId)> onPaasLost) : m_onPaasLost(std::move(onPaasLost)) {}
    ~ThumbnailDownloads() { m_stop.request_stop(); }

    void AddTask(ThumbnailTask task);
    void ClearTasks() { m_workers.ClearTasks(); }

private:
    void Download(const ThumbnailTask& task, std::int64_t startMs) const;

    const std::function<void(int padId)> m_onPaasLost;
    std::stop_source m_stop;
    SDKThreadPool m_workers{"thumbnails"};
};
