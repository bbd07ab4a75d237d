#include "transfer/install/FileInstallThreadManager.h"

#include "base/Log.h"
#include "base/MessagePayload.h"
#include "base/Threads.h"
#include "service/CfgDtMgr.h"
#include "service/HttpUploadRequest.h"
#include "service/api/CloudDisk.h"
#include "shell/WindowMessages.h"

#include <algorithm>

namespace {

using namespace std::chrono_literals;

constexpr int kIdleCycles = 50;
constexpr int kDefaultIntervalMs = 3000;
constexpr char kIntervalCode[] = "config_file_install_time";
constexpr char kInstalled[] = "安装成功";
constexpr char kNotInstalled[] = "安装失败";
constexpr char kTimedOut[] = "安装超时";
constexpr char kTimedOutMessage[] = "安装超时，请重试";
constexpr char kUploaded[] = "上传完成";
constexpr char kRefused[] = "上传失败";

} // namespace

FileInstallThreadManager& FileInstallThreadManager::instance() {
    static FileInstallThreadManager manager;
    return manager;
}

FileInstallThreadManager::FileInstallThreadManager() : BaseThread("upload_file_install") {}

FileInstallThreadManager::~FileInstallThreadManager() {
    Join();
}

void FileInstallThreadManager::SetPadName(const std::string& padCode, const std::string& padName) {
    if (!padCode.empty() && !padName.empty())
        m_books.Lock()->padNames[padCode] = padName;
}

std::string FileInstallThreadManager::GetPadName(const std::string& padCode) const {
    const auto books = m_books.Lock();
    const auto found = books->padNames.find(padCode);
    return found != books->padNames.end() ? found->second : std::string();
}

int FileInstallThreadManager::AddUploadFileInstallData(std::unique_ptr<UploadFileInstallData> item) {
    if (!item || item->id <= 0 || item->batchNo.empty())
        return -1;
    TS_LOG_WARNING("add file %d, %d", item->id, static_cast<int>(item->pads.size()));
    m_books.Lock()->pending.push_back(std::move(item));
    Start();
    return 0;
}

void FileInstallThreadManager::ClearAll() {
    m_observer = nullptr;
    Stop();
    auto books = m_books.Lock();
    books->pending.clear();
    books->queued.clear();
    books->padNames.clear();
}

template <class Record>
void FileInstallThreadManager::Post(UINT message, Record record) const {
    if (const HWND window = m_observer)
        base::PostOwned(window, message, std::make_unique<Record>(std::move(record)));
}

void FileInstallThreadManager::DoRun(std::stop_token stop) {
    int interval = CfgDtMgr::instance().GetConfigInt(kIntervalCode, kDefaultIntervalMs);
    if (interval < 1)
        interval = kDefaultIntervalMs;
    for (int idle = kIdleCycles; !stop.stop_requested() && idle > 0;) {
        SendPendingInstalls(stop);
        bool queued = false;
        {
            const auto books = m_books.Lock();
            queued = !books->queued.empty();
            idle = books->pending.empty() && !queued ? idle - 1 : kIdleCycles;
            // Under the lock that new installs come under, so that the start of one finds the thread stopped.
            if (idle == 0)
                Stop();
        }
        if (queued)
            RequestQueue(stop);
        base::SleepFor(stop, std::chrono::milliseconds(interval));
    }
    // The thread starts again with the next install; its connections need not stay meanwhile.
    m_http.Close();
}

void FileInstallThreadManager::SendPendingInstalls(const std::stop_token& stop) {
    Item item;
    {
        auto books = m_books.Lock();
        if (books->pending.empty())
            return;
        item = std::move(books->pending.front());
        books->pending.pop_front();
    }
    ++item->attempts;
    const Attempt attempt = RequestInstall(*item, stop);
    // Stopped with its account, whose books are emptied: the next account must not poll or hear of it.
    if (stop.stop_requested())
        return;
    if (attempt.mayHaveArrived) {
        // Only the batch's progress can tell whether the server took it; a device it never reaches times out.
        TS_LOG_WARNING("install %d sent without an answer; its progress tells", item->id);
        const InstallResult taken{
            .id = item->id, .padCount = static_cast<int>(item->pads.size()), .success = true, .message = kUploaded};
        Queue(std::move(item), taken);
        return;
    }
    if (attempt.answer && attempt.answer->success) {
        Queue(std::move(item), *attempt.answer);
        return;
    }
    // An upload server that cannot be reached counts as a refusal, so that the attempts end.
    if (item->attempts >= kMostAttempts) {
        const InstallResult refused = attempt.answer.value_or(
            InstallResult{.id = item->id, .padCount = static_cast<int>(item->pads.size()), .message = kRefused});
        Post(WM_INSTALL_RESULT, refused);
        Refuse(*item, refused.message);
        return;
    }
    m_books.Lock()->pending.push_back(std::move(item));
}

void FileInstallThreadManager::Refuse(const UploadFileInstallData& item, const std::string& reason) {
    const int refused = static_cast<int>(item.pads.size());
    InstallProgress progress{.id = item.id,
                             .total = item.expectedDevices,
                             .message = reason,
                             .batchNo = item.batchNo,
                             .fileName = item.fileName};
    for (const auto& [padCode, padName] : item.pads)
        progress.failed.push_back({padCode, padName, reason});
    {
        auto books = m_books.Lock();
        for (const Item& sibling : books->pending)
            if (sibling && sibling->id == item.id)
                sibling->expectedDevices -= refused;
        if (const auto found = books->queued.find(item.id); found != books->queued.end())
            found->second->expectedDevices -= refused;
    }
    Post(WM_INSTALL_PROGRESS, std::move(progress));
}

void FileInstallThreadManager::Queue(Item item, const InstallResult& taken) {
    Post(WM_INSTALL_RESULT, taken);
    auto books = m_books.Lock();
    if (const auto found = books->queued.find(item->id); found != books->queued.end())
        found->second->MergePads(*item);
    else
        books->queued.emplace(item->id, std::move(item));
}

FileInstallThreadManager::Attempt FileInstallThreadManager::RequestInstall(const UploadFileInstallData& item,
                                                                           const std::stop_token& stop) {
    const std::string padCodes = item.JoinPadCodes();
    if (item.serverUrl.empty() || padCodes.empty() || item.fileJson.empty() || item.batchNo.empty()) {
        TS_LOG_ERROR("error");
        return {};
    }
    upload::Form form{{"padCodeList", padCodes}, {"fileJson", item.fileJson},
                      {"autoInstall", "1"},      {"dupAppProcessType", item.dupFlag ? "0" : "1"},
                      {"installType", "0"},      {"batchNo", item.batchNo}};
    upload::AddSessionFields(form);
    TS_LOG_WARNING("install %d, %s", item.id, item.batchNo.c_str());
    const upload::ServerReply reply = upload::PostForm(m_http, item.serverUrl + "/pan/padInstall", form, stop);
    if (!reply.Ok() || !reply.json.isObject()) {
        TS_LOG_ERROR("%d, %s", reply.result, reply.errorText.c_str());
        return {.mayHaveArrived = reply.AnswerLost()};
    }
    InstallResult result{.id = item.id, .padCount = static_cast<int>(item.pads.size())};
    if (reply.ResultCode() == 0) {
        result.success = true;
        result.message = kUploaded;
    } else {
        const std::string info = base::JsonField<std::string>(reply.json, "resultInfo");
        result.message = info.empty() ? kRefused : info;
    }
    return {.answer = result};
}

void FileInstallThreadManager::RequestQueue(const std::stop_token& stop) {
    std::vector<std::string> batchNos;
    std::map<std::string, int> idOfBatch;
    std::vector<InstallProgress> timedOut;
    {
        auto books = m_books.Lock();
        for (auto entry = books->queued.begin(); entry != books->queued.end();) {
            UploadFileInstallData& item = *entry->second;
            if (item.pads.empty()) {
                entry = books->queued.erase(entry);
                continue;
            }
            if (item.polls < kMostPolls) {
                ++item.polls;
                batchNos.push_back(item.batchNo);
                idOfBatch[item.batchNo] = item.id;
            } else {
                InstallProgress progress{
                    .id = item.id, .message = kTimedOutMessage, .batchNo = item.batchNo, .fileName = item.fileName};
                for (const auto& [padCode, padName] : item.pads)
                    progress.failed.push_back({padCode, padName, kTimedOut});
                timedOut.push_back(std::move(progress));
                item.pads.clear();
            }
            ++entry;
        }
    }
    for (InstallProgress& progress : timedOut)
        Post(WM_INSTALL_PROGRESS, std::move(progress));
    if (batchNos.empty())
        return;

    const auto reply = api::RequestInstallationQuery(base::Join(batchNos, ",")).Run(stop);
    if (!reply.Ok()) {
        TS_LOG_ERROR("%d %s", reply.code, reply.message.c_str());
        return;
    }
    std::map<std::string, InstallProgress> batches;
    const auto collect = [&](const std::vector<InstallStatusEntry>& entries, bool installed) {
        for (const InstallStatusEntry& entry : entries) {
            if (entry.batchNo.empty())
                continue;
            InstallProgress& progress = batches[entry.batchNo];
            progress.batchNo = entry.batchNo;
            if (entry.total >= 0)
                progress.total = entry.total;
            if (entry.padCode.empty())
                continue;
            const std::string status =
                !entry.uploadStatusName.empty() ? entry.uploadStatusName : (installed ? kInstalled : kNotInstalled);
            (installed ? progress.succeeded : progress.failed)
                .push_back({entry.padCode, GetPadName(entry.padCode), status});
        }
    };
    collect(reply->successUploadStatusList, true);
    collect(reply->failedUploadStatusList, false);

    for (auto& [batchNo, progress] : batches) {
        const auto id = idOfBatch.find(batchNo);
        if (id == idOfBatch.end())
            continue;
        {
            auto books = m_books.Lock();
            const auto item = books->queued.find(id->second);
            if (item == books->queued.end())
                continue;
            progress.id = item->second->id;
            progress.fileName = item->second->fileName;
            // The service's count may only know the devices of the servers that it has heard from so far.
            progress.total =
                std::max({progress.total, item->second->expectedDevices, static_cast<int>(item->second->pads.size())});
            if (progress.IsComplete())
                books->queued.erase(item);
        }
        Post(WM_INSTALL_PROGRESS, std::move(progress));
    }
}
