// The download of one file from an upload server into a local file, with a receive-rate cap and a progress report.
// A request serves the worker thread that made it and one transfer; SetResume may come from any thread.
#pragma once

#include "base/HttpClient.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>

class HttpDownloadRequest {
public:
    // `onProgress` hears the bytes written since its last call, at most once a second.
    explicit HttpDownloadRequest(std::function<void(int64_t bytes)> onProgress = {});

    struct Result {
        // 0 when the whole body arrived with status 200 or 206; kWriteRefused when the transfer was stopped or the
        // local file could not be opened or written; -1 for a missing address or path; else another failure.
        int code = 0;
        int status = 0;
        std::string errorText;
    };
    static constexpr int kWriteRefused = 23;

    // Writes the body to `localPath` from its start (creating or emptying it), asking for the bytes from `offset` on.
    // `url` is the address without the session: the current user's id and session are added to it here.
    // `maxBytesPerSecond` 0 for no cap.
    [[nodiscard]] Result Download(base::HttpClient& http, const std::string& url, const std::string& localPath,
                                  int64_t offset, int64_t maxBytesPerSecond, const std::stop_token& stop = {});

    // Ends the transfer at once, also while it still waits for the server; with `deleteFile` the partial file is
    // deleted when the transfer fails.
    void SetResume(bool deleteFile);
    // False once SetResume ended it.
    bool IsRunning() const { return m_running; }

    // The address with the current session's fields, as it goes out.
    static std::string WithSession(const std::string& url);

private:
    const std::function<void(int64_t)> m_onProgress;
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_deleteFile{false};
    std::stop_source m_ended;
};
