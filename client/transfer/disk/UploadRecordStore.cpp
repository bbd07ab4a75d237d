#include "transfer/disk/UploadRecordStore.h"

#include "base/Crypto.h"
#include "base/FileFacts.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "transfer/disk/RecordFolder.h"

namespace {

constexpr size_t kMostFolderChars = 1023;

bool IsString(const Json::Value& json, const char* key) {
    return base::JsonMember(json, key).isString();
}

bool ResumesWhenRestored(TaskState state) {
    return state == TaskState::Uploaded || state == TaskState::Running || state == TaskState::Restored ||
           state == TaskState::Waiting;
}

} // namespace

UploadRecordStore::UploadRecordStore(std::string folder) : m_folder(std::move(folder)) {
    if (m_folder.size() > kMostFolderChars)
        m_folder.clear();
}

std::string UploadRecordStore::FolderOf(const std::string& userFolder) {
    return UserRecordFolder(userFolder, "upload", kMostFolderChars);
}

std::string UploadRecordStore::PathFor(int taskId) const {
    return taskId < 1 ? std::string() : RecordFileIn(m_folder, std::to_string(taskId));
}

std::string UploadRecordStore::Format(const UploadTask& task) {
    Json::Value json(Json::objectValue);
    json["name"] = task.fileName;
    json["md5"] = task.md5;
    json["sha"] = task.sha;
    json["package"] = task.packageName;
    json["version"] = task.version;
    json["code"] = task.versionCode;
    json["url"] = task.panServer;
    json["path"] = task.localPath;
    json["cpath"] = task.recordPath;
    // A size or a time not known yet stays out: a record that said 0 would not be read again.
    if (task.fileSize > 0)
        json["size"] = Json::Int64(task.fileSize);
    json["csize"] = Json::Int64(task.bytesDone);
    json["id"] = task.id;
    if (task.addTime > 0)
        json["atime"] = Json::Int64(task.addTime);
    json["itemId"] = task.taskId;
    json["status"] = static_cast<int>(task.fileStatus);
    json["msg"] = task.message;
    return base::WriteJson(json);
}

std::optional<UploadTask> UploadRecordStore::Parse(std::string_view text) {
    const auto json = base::ParseJson(text);
    if (!json || !json->isObject() || !IsString(*json, "md5") || !IsString(*json, "url") || !IsString(*json, "path"))
        return std::nullopt;
    UploadTask task{.isPad = false, .isSyncPan = true};
    if (!(*json)["itemId"].isIntegral() || !base::ReadJson((*json)["itemId"], task.taskId))
        return std::nullopt;
    base::ReadJson((*json)["name"], task.fileName);
    task.md5 = (*json)["md5"].asString();
    task.panServer = (*json)["url"].asString();
    task.localPath = (*json)["path"].asString();
    if (task.fileName.empty())
        return std::nullopt;
    if ((*json)["size"].isIntegral() && (!base::ReadJson((*json)["size"], task.fileSize) || task.fileSize <= 0))
        return std::nullopt;
    if ((*json)["atime"].isIntegral() && (!base::ReadJson((*json)["atime"], task.addTime) || task.addTime <= 0))
        return std::nullopt;
    task.fileStatus = TaskState::Restored;
    if ((*json)["status"].isIntegral())
        base::ReadJson((*json)["status"], task.fileStatus);
    task.retryFlag = ResumesWhenRestored(task.fileStatus);
    base::ReadJson((*json)["msg"], task.message);
    base::ReadJson((*json)["id"], task.id);
    base::ReadJson((*json)["sha"], task.sha);
    base::ReadJson((*json)["package"], task.packageName);
    base::ReadJson((*json)["version"], task.version);
    base::ReadJson((*json)["code"], task.versionCode);
    base::ReadJson((*json)["csize"], task.bytesDone);
    return task;
}

bool UploadRecordStore::Write(const UploadTask& task) {
    if (task.localPath.empty())
        return false;
    const std::string path = task.recordPath.empty() ? PathFor(task.taskId) : task.recordPath;
    if (path.empty())
        return false;
    const auto serialised = m_writes.Lock();
    return base::WriteFileSafe(path, Format(task));
}

std::optional<UploadTask> UploadRecordStore::Read(const std::string& recordFile) const {
    const auto text = base::ReadFileBytes(recordFile);
    auto task = text ? Parse(*text) : std::nullopt;
    if (!task) {
        TS_LOG_WARNING("damaged upload record %s", CommonUtil::GetFileNameFromPath(recordFile).c_str());
        return std::nullopt;
    }
    // Where the record is written again follows from the task's id, never from what the file says.
    task->recordPath = PathFor(task->taskId);
    return task;
}

bool UploadRecordStore::Rewrite(int taskId, const std::function<void(UploadTask&)>& change) {
    const std::string path = PathFor(taskId);
    if (path.empty())
        return false;
    const auto serialised = m_writes.Lock();
    const auto text = base::ReadFileBytes(path);
    auto task = text ? Parse(*text) : std::nullopt;
    if (!task || task->taskId != taskId)
        return false;
    task->recordPath = path;
    change(*task);
    return base::WriteFileSafe(path, Format(*task));
}

bool UploadRecordStore::Remove(int taskId) {
    const std::string path = PathFor(taskId);
    if (path.empty())
        return false;
    const auto serialised = m_writes.Lock();
    return base::RemoveFile(path);
}

std::vector<std::string> UploadRecordStore::List() const {
    return RecordFilesIn(m_folder);
}
