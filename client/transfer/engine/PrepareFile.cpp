/*
 * Fills in a task step by step, from cheap checks to the digests of the whole file, and stores
 * each result in the task as it comes. Package name and digests already there are skipped, so
 * UploadEngine::DoRun can put a stopped task back at the head of its queue without losing them.
 */
#include "transfer/engine/PrepareFile.h"

#include "base/ApkInfo.h"
#include "base/Crypto.h"
#include "base/FileFacts.h"
#include "base/Files.h"
#include "base/OutsideInput.h"
#include "telemetry/Report.h"

namespace {

constexpr char kMissingFile[] = "本地文件不存在或不可访问";

void Report(const char* event, int taskId) {
    util::Report::instance().ReportStatInfo(event, "{\"id\":" + std::to_string(taskId) + "}");
}

} // namespace

bool PrepareFile(UploadTask& task, const std::stop_token& stop) {
    if (task.localPath.empty() || task.fileSize <= 0)
        return false;
    if (!base::FileExists(task.localPath)) {
        task.fileStatus = TaskState::FileMissing;
        task.message = kMissingFile;
        return false;
    }
    std::string name = CommonUtil::GetFileNameFromPath(task.localPath);
    int type = CommonUtil::GetFileTypeByExt(name);
    if (type == CommonUtil::kFileTypeApp && task.packageName.empty()) {
        Report("read_file_bundle", task.taskId);
        if (const std::optional<base::ApkInfo> app = base::ReadApkInfo(task.localPath, stop)) {
            // The label comes from the package, so it becomes a name only through the one safe form.
            if (!app->label.empty())
                name = base::SafeFileName(app->label) + ".apk";
            task.fileName = name;
            task.packageName = app->packageName;
            task.version = app->versionName;
            task.versionCode = app->versionCode;
        } else if (stop.stop_requested()) {
            // Leaves before the kind is stored: a stopped read says nothing about the file, and
            // the next call reads the package again.
            return false;
        } else {
            // Named like an app but not readable as one: it goes on as another kind of file
            // instead of being refused.
            type = CommonUtil::kFileTypeOther;
        }
    }
    task.fileType = type;
    if (task.fileName.empty())
        task.fileName = name;
    if (task.md5.empty()) {
        Report("read_file_md5", task.taskId);
        task.md5 = util::algorithm::CalcFileMD5(task.localPath, stop);
    }
    if (task.sha.empty()) {
        Report("read_file_sha", task.taskId);
        task.sha = util::algorithm::CalcFileSHA1(task.localPath, stop);
    }
    // The MD5 is required. A missing SHA-1 fails the call only after a stop; otherwise the task
    // goes on without it.
    return !task.md5.empty() && !(task.sha.empty() && stop.stop_requested());
}
