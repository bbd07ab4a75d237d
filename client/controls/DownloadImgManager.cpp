/*
 * Downloads pictures to files and tells the waiting controls when they are there. AddImageTask
 * files a waiter under its address and file, and only the first waiter for a pair starts a pool
 * task. The worker writes the file and posts Deliver to the UI thread, so m_waiting is touched on
 * that thread alone. Stop signals the workers through m_stop and forgets the waiters.
 */
#include "controls/DownloadImgManager.h"

#include "base/Files.h"
#include "base/HttpClient.h"
#include "base/Log.h"
#include "base/MessageWindow.h"
#include "base/Path.h"

namespace {

constexpr int kWorkers = 10;
constexpr std::chrono::seconds kTransferLimit{3000};

bool DownloadImg(const std::string& url, const std::string& file, const std::stop_token& stop) {
    const base::HttpReply reply =
        base::HttpClient().Send({.url = url, .timeout = kTransferLimit, .followRedirects = true}, stop);
    if (stop.stop_requested())
        return false;

    // The query of a signed address is as good as a token.
    const std::string address = url.substr(0, url.find('?'));
    if (!reply.Ok()) {
        TS_LOG_ERROR("%s(%d,%d)", address.c_str(), reply.curlCode, reply.status);
        return false;
    }
    const auto received = static_cast<long long>(reply.body.size());
    // Without a readable Content-Length the size is compared with itself and passes. With 5000
    // announced and 3000 received, nothing is written.
    const auto announced = base::ParseNumber<long long>(reply.Header("Content-Length")).value_or(received);
    if (received == 0 || received != announced) {
        TS_LOG_ERROR("%s,%s,(%lld,%lld)", address.c_str(), file.c_str(), announced, received);
        return false;
    }
    return base::WriteFileSafe(file, reply.body);
}

} // namespace

void DownloadImgManager::Start() {
    m_folder.clear();
    // A stop source cannot be reset after a request, so a restart needs a new one.
    if (m_stop.stop_requested())
        m_stop = {};
    m_pool.init(kWorkers);
}

void DownloadImgManager::Stop() {
    m_stop.request_stop();
    m_pool.stop();
    m_waiting.clear();
}

std::string DownloadImgManager::GetImageDirPath() {
    if (!m_folder.empty())
        return m_folder;
    const std::string cache = util::Path::GetAppCachePath();
    if (cache.empty())
        return {};

    const std::string folder = cache + "Pad\\";
    // m_folder is remembered only on success, so a failure is tried again at the next call.
    if (base::EnsureFolder(folder))
        m_folder = folder;
    else
        TS_LOG_ERROR("cannot create %s", folder.c_str());
    return m_folder;
}

void DownloadImgManager::AddImageTask(const std::string& url, const std::string& file, base::LifetimeToken owner,
                                      Receiver receiver) {
    // Here the receiver runs before this method returns.
    if (base::FileExists(file)) {
        receiver(file);
        return;
    }

    // A failed download leaves its entry behind, so later calls join it without starting another
    // transfer.
    const auto [entry, isNew] = m_waiting.try_emplace({url, file});
    std::erase_if(entry->second, [](const Waiter& waiter) { return !waiter.owner.Alive(); });
    entry->second.push_back({std::move(owner), std::move(receiver)});
    if (!isNew)
        return;

    // The worker gets its own copies of the pair and the stop token, so it reads no member that
    // the UI thread may change.
    m_pool.add_task([this, download = entry->first, stop = m_stop.get_token(), &ui = CMessageWindow::instance()] {
        if (DownloadImg(download.first, download.second, stop))
            ui.PostTask(base::LifetimeToken::Forever(), [this, download] { Deliver(download); });
    });
}

void DownloadImgManager::Deliver(const Download& download) {
    // Taken out before the receivers run, so one that calls AddImageTask cannot disturb this loop.
    // After Stop there is no entry and nothing is delivered.
    const auto entry = m_waiting.extract(download);
    if (!entry)
        return;
    for (const Waiter& waiter : entry.mapped()) {
        if (waiter.owner.Alive())
            waiter.receiver(download.second);
    }
}
