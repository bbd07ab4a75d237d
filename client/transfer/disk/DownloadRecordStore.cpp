/*
 * Turns a download task into one JSON line and back, and keeps each line in a file whose name
 * derives from the task's local path. Read and SetState both go through Parse, so a record it
 * refuses is neither loaded nor changed. Without a folder PathFor returns an empty path, on which
 * Write, SetState and Remove give up before touching the disk.
 */
#include "transfer/disk/DownloadRecordStore.h"

#include "base/Crypto.h"
#include "base/FileFacts.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "transfer/disk/RecordFolder.h"

namespace {

// A longer record folder disables the records.
constexpr size_t kMostFolderChars = 512;

bool IsString(const Json::Value& json, const char* key) {
    return base::JsonMember(json, key).isString();
}

} // namespace

DownloadRecordStore::DownloadRecordStore(std::string folder) : m_folder(std::move(folder)) {
    if (m_folder.size() > kMostFolderChars)
        m_folder.clear();
}

// The limit is the constructor's own, so a folder returned here is never refused there.
std::string DownloadRecordStore::FolderOf(const std::string& userFolder) {
    return UserRecordFolder(userFolder, "download", kMostFolderChars);
}

std::string DownloadRecordStore::PathFor(const std::string& localPath) const {
    return RecordFileIn(m_folder, localPath);
}

// The count of downloaded bytes is left out: Read takes it from the local file, which may have
// grown since.
std::string DownloadRecordStore::Format(const DownloadTaskInfo& task) {
    Json::Value json(Json::objectValue);
    json["name"] = task.name;
    json["md5"] = task.md5;
    json["url"] = task.url;
    json["path"] = task.localPath;
    json["size"] = Json::Int64(task.size);
    json["status"] = static_cast<int>(task.state);
    json["msg"] = task.message;
    return base::WriteJson(json) + "\n";
}

std::optional<DownloadTaskInfo> DownloadRecordStore::Parse(std::string_view text) {
    const auto json = base::ParseJson(text);
    // Types are checked first because JsonCpp's asString throws on an object or array.
    if (!json || !json->isObject() || !IsString(*json, "md5") || !IsString(*json, "url") || !IsString(*json, "path"))
        return std::nullopt;
    DownloadTaskInfo task;
    if (!base::ReadJson((*json)["size"], task.size) || task.size <= 0)
        return std::nullopt;
    base::ReadJson((*json)["name"], task.name);
    task.md5 = (*json)["md5"].asString();
    task.url = (*json)["url"].asString();
    task.localPath = (*json)["path"].asString();
    if (task.name.empty() || task.md5.empty() || task.url.empty() || !HasPartialExtension(task.localPath))
        return std::nullopt;
    // A missing or unknown status does not cost the record: 7, one past NoLocalSpace, leaves the
    // default Downloading. A state added after NoLocalSpace must move this bound, or reading loses
    // it.
    int status = 0;
    if (base::ReadJson((*json)["status"], status) && status >= 0 &&
        status <= static_cast<int>(DownloadState::NoLocalSpace))
        task.state = static_cast<DownloadState>(status);
    base::ReadJson((*json)["msg"], task.message);
    return task;
}

bool DownloadRecordStore::Write(const DownloadTaskInfo& task) const {
    if (task.md5.empty() || task.localPath.empty() || task.url.empty() || task.name.empty())
        return false;
    const std::string path = PathFor(task.localPath);
    return !path.empty() && base::WriteFileSafe(path, Format(task));
}

std::optional<DownloadTaskInfo> DownloadRecordStore::Read(const std::string& recordFile) const {
    const auto text = base::ReadFileBytes(recordFile);
    auto task = text ? Parse(*text) : std::nullopt;
    if (!task) {
        TS_LOG_WARNING("damaged download record %s", CommonUtil::GetFileNameFromPath(recordFile).c_str());
        return std::nullopt;
    }
    task->recordFolder = m_folder;
    task->downloaded = CommonUtil::GetFileSize(task->localPath);
    // The local file overrules the saved state. With a size of 1000, 1000 bytes on disk give
    // Downloading, which a worker may take even if the task was saved as paused; 1200 give Failed;
    // 400 keep the saved state.
    if (task->downloaded == task->size) {
        task->state = DownloadState::Downloading;
    } else if (task->downloaded > task->size) {
        task->state = DownloadState::Failed;
        task->message = kDamagedDownloadText;
    }
    return task;
}

bool DownloadRecordStore::SetState(const std::string& localPath, DownloadState state) const {
    const std::string path = PathFor(localPath);
    if (path.empty())
        return false;
    const auto text = base::ReadFileBytes(path);
    auto task = text ? Parse(*text) : std::nullopt;
    // The file name is only a hash, so the path inside must match before the record is
    // overwritten.
    if (!task || task->localPath != localPath)
        return false;
    task->state = state;
    return base::WriteFileSafe(path, Format(*task));
}

bool DownloadRecordStore::Remove(const std::string& localPath) const {
    const std::string path = PathFor(localPath);
    return !path.empty() && base::RemoveFile(path);
}

std::vector<std::string> DownloadRecordStore::List() const {
    return RecordFilesIn(m_folder);
}
