// Fetches pictures from the web into the image cache, each once however many controls wait for it.
// UI thread; only the transfers run on its own pool.
#pragma once

#include "base/Lifetime.h"
#include "base/Singleton.h"
#include "base/ThreadPool.h"

#include <functional>
#include <map>
#include <stop_token>
#include <string>
#include <vector>

class DownloadImgManager : public vokt::singleton<DownloadImgManager> {
public:
    using Receiver = std::function<void(const std::string& file)>;

    ~DownloadImgManager() { Stop(); }

    void Start();
    // Aborts the transfers and drops those not yet begun.
    void Stop();

    // The cache's folder; empty when it cannot be created.
    std::string GetImageDirPath();

    // Hands `file` to the receiver once it holds the picture: at once when it exists, and never when the download
    // fails or `owner` ends first. An address that has failed is not tried again in this run.
    void AddImageTask(const std::string& url, const std::string& file, base::LifetimeToken owner, Receiver receiver);

private:
    struct Waiter {
        base::LifetimeToken owner;
        Receiver receiver;
    };
    // The address and the file.
    using Download = std::pair<std::string, std::string>;

    void Deliver(const Download& download);

    std::string m_folder;
    std::map<Download, std::vector<Waiter>> m_waiting;
    std::stop_source m_stop;
    CThreadPool m_pool{"image_download"};
};
