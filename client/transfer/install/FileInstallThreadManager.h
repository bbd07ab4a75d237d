// Installs finished uploads on their devices: asks each upload server to install ("/pan/padInstall"), then polls the
// service for the progress of every batch until each device has answered. Its own thread ("upload_file_install")
// does the work; the UI thread adds records and clears them. Results go to the observer window as
// WM_INSTALL_RESULT and WM_INSTALL_PROGRESS.
#pragma once

#include "base/BaseThread.h"
#include "base/Guarded.h"
#include "base/HttpClient.h"
#include "transfer/install/InstallRecords.h"

#include <windows.h>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <optional>

class FileInstallThreadManager final : public BaseThread {
public:
    static FileInstallThreadManager& instance();
    FileInstallThreadManager();
    ~FileInstallThreadManager() override;

    void SetObserver(HWND window) { m_observer = window; }
    void SetPadName(const std::string& padCode, const std::string& padName);
    std::string GetPadName(const std::string& padCode) const;
    // -1, with the record freed, when it names no upload or batch.
    int AddUploadFileInstallData(std::unique_ptr<UploadFileInstallData> item);
    // Drops every record, as when the account is left.
    void ClearAll();

    // Install requests sent for an upload before it counts as failed.
    static constexpr int kMostAttempts = 5;
    // Progress requests that a batch may take.
    static constexpr int kMostPolls = 240;

private:
    using Item = std::unique_ptr<UploadFileInstallData>;
    struct Books {
        std::deque<Item> pending;
        std::map<int, Item> queued;
        std::map<std::string, std::string> padNames;
    };

    void DoRun(std::stop_token stop) override;
    void SendPendingInstalls(const std::stop_token& stop);
    void RequestQueue(const std::stop_token& stop);
    // What came of one install request.
    struct Attempt {
        // The server's answer; nothing when the request could not be sent or its answer was lost.
        std::optional<InstallResult> answer;
        // Sent without an answer: the server may be installing, and a second request would install again.
        bool mayHaveArrived = false;
    };
    Attempt RequestInstall(const UploadFileInstallData& item, const std::stop_token& stop);
    // From now on the batch's progress is asked for.
    void Queue(Item item, const InstallResult& taken);
    // A record refused for good: its devices answer with the reason, and the upload's records on other servers no
    // longer wait for them.
    void Refuse(const UploadFileInstallData& item, const std::string& reason);
    template <class Record>
    void Post(UINT message, Record record) const;

    std::atomic<HWND> m_observer{nullptr};
    base::Guarded<Books> m_books;
    base::HttpClient m_http;
};
