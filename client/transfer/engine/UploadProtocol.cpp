#include "transfer/engine/UploadProtocol.h"

#include "base/Crypto.h"
#include "base/FileFacts.h"
#include "base/Text.h"
#include "base/TextFormat.h"

#include <algorithm>

namespace upload {
namespace {

constexpr int kCheckComplete = 9;
constexpr int kCheckResume = 0;
constexpr int64_t kMiB = 1024 * 1024;

std::string Flag(bool value) {
    return value ? "1" : "0";
}

// The device engine says whether the file also goes to the cloud disk; a batch names the upload among the user's.
void AddSyncAndBatch(Form& form, const UploadTask& task, bool deviceEngine) {
    if (deviceEngine)
        form.push_back({"isSyncPan", Flag(task.isSyncPan)});
    if (!task.batchNo.empty())
        form.push_back({"batchNo", task.batchNo});
}

// Rounded up, without the sum that a part size near the largest number would overflow.
int64_t PartsOf(int64_t fileSize, int64_t partSize) {
    return fileSize / partSize + (fileSize % partSize != 0 ? 1 : 0);
}

} // namespace

Form SpeedUploadForm(const UploadTask& task, bool deviceEngine) {
    Form form{{"fileName", task.fileName},
              {"md5", task.md5},
              {"sha", task.sha},
              {"chunkSize", std::to_string(kRequestedPartSize)},
              {"fileSize", std::to_string(task.fileSize)},
              {"idcId", std::to_string(task.idcId)},
              {"packageName", task.packageName},
              {"versionCode", task.versionCode},
              {"versionName", task.version}};
    AddSyncAndBatch(form, task, deviceEngine);
    return form;
}

CheckReply ReadSpeedUpload(const ServerReply& reply, int64_t fileSize) {
    const std::optional<int> code = reply.ResultCode();
    if (code == kCheckComplete)
        return {.outcome = CheckOutcome::Complete, .context = {.finished = true}};
    const Json::Value& info = reply.json.isObject() ? reply.json["resultInfo"] : Json::Value::nullSingleton();
    if (code != kCheckResume || !info.isObject())
        return {};
    UploadContext context{.partSize = base::JsonField<int64_t>(info, "chunkSize"),
                          .partCount = base::JsonField<int>(info, "chunkNum"),
                          .finished = base::JsonField<bool>(info, "finish"),
                          .uploadId = base::JsonField<std::string>(info, "uploadId"),
                          .objectName = base::JsonField<std::string>(info, "objectName"),
                          .presentParts = base::JsonField<std::vector<int>>(info, "exitPartList"),
                          .userPanUploadId = base::JsonField<int>(info, "userPanUploadId")};
    std::ranges::sort(context.presentParts);
    if (context.finished)
        return {.outcome = CheckOutcome::Complete, .context = std::move(context)};
    if (context.partSize <= 0 || context.partCount <= 0 || context.partCount != PartsOf(fileSize, context.partSize) ||
        std::min(context.partSize, fileSize) > kLargestPart)
        return {};
    return {.outcome = CheckOutcome::Resume, .context = std::move(context)};
}

int FirstMissingPart(const std::vector<int>& presentParts) {
    int part = 1;
    for (const int present : presentParts)
        if (present == part)
            ++part;
    return part;
}

int64_t BytesBefore(const UploadContext& context, int64_t fileSize, int part) {
    if (part <= 1 || context.partSize <= 0)
        return 0;
    return part - 1 > fileSize / context.partSize ? fileSize : std::min((part - 1) * context.partSize, fileSize);
}

std::optional<PartPlan> PlanPart(const UploadContext& context, int64_t fileSize, int part) {
    // Checked before multiplying, so that no part size overflows the offset.
    if (part < 1 || part > context.partCount || context.partSize <= 0 || part - 1 > fileSize / context.partSize)
        return std::nullopt;
    const int64_t offset = (part - 1) * context.partSize;
    if (offset >= fileSize)
        return std::nullopt;
    const int64_t length = std::min(context.partSize, fileSize - offset);
    return PartPlan{.offset = offset, .length = length, .last = offset + context.partSize >= fileSize};
}

Form PartForm(const UploadTask& task, const UploadContext& context, int part, const PartPlan& plan, std::string data,
              bool deviceEngine) {
    Form form{{"start", std::to_string(plan.offset)},
              {"chunkSize", std::to_string(context.partSize)},
              {"fileSize", std::to_string(task.fileSize)},
              {"chunkNum", std::to_string(context.partCount)},
              {"partNumber", std::to_string(part)},
              {"idcId", std::to_string(task.idcId)},
              {"finish", Flag(plan.last)},
              {"objectName", context.objectName},
              {"packageName", task.packageName},
              {"fileName", task.fileName},
              {"md5", task.md5},
              {"sha", task.sha},
              {"uploadId", context.uploadId},
              {"versionCode", task.versionCode},
              {"versionName", task.version}};
    AddSyncAndBatch(form, task, deviceEngine);
    form.push_back({"panFileData", std::move(data), task.fileName, "application/octet-stream"});
    form.push_back({"fileTrack", util::StringU::RandomDigits(32)});
    AddSessionFields(form);
    return form;
}

std::string FinishText(const UploadTask& task) {
    const std::string name = task.isPad ? CommonUtil::GetFileNameFromPath(task.localPath) : task.fileName;
    return base::WriteJson(base::JsonObject({{"bachNo", task.batchNo},
                                             {"md5", task.md5},
                                             {"sha", task.sha},
                                             {"fileName", name.empty() ? task.fileName : name},
                                             {"id", task.taskId}}));
}

std::string MakeBatchNo(int64_t userId, int64_t nowMs, const std::string& md5) {
    if (md5.empty())
        return {};
    return util::algorithm::CalcStringMD5("pc_" + std::to_string(userId) + "_" + std::to_string(nowMs) + "_" + md5);
}

int64_t SendLimitFrom(const std::vector<ConfigItem>& items) {
    for (const ConfigItem& item : items) {
        if (item.configCode != kSpeedLimitCode)
            continue;
        const std::optional<int64_t> mib = base::ParseNumber<int64_t>(item.configValue);
        if (mib && *mib > 0 && *mib < INT64_MAX / kMiB)
            return *mib * kMiB;
        break;
    }
    return kDefaultSendLimit;
}

} // namespace upload
