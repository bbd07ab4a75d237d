#include "base/Time.h"
#include "simulator/service/areas/Areas.h"

#include <algorithm>
#include <set>

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

constexpr int kAlreadyComplete = 9;
constexpr int kPartStored = 2;
constexpr int kUnknownUpload = 1103001;
constexpr std::array<const char*, 2> kServers{"/upload1", "/upload2"};

// What the file servers hold of one file, by its MD5; both servers share the storage.
struct StoredFile {
    int64_t size = 0;
    int64_t chunkSize = 0;
    int chunkCount = 0;
    int uploadId = 0;
    std::set<int> parts;
    bool complete = false;
    Json::Value facts;
};

struct Batch {
    std::vector<std::string> pending;
    std::vector<std::string> installed;
};

struct Storage {
    std::map<std::string, StoredFile> files;
    std::map<std::string, Batch> batches;
    // Upload ids are the ids that synced files keep on the disk, so they start above any that a test gives its files.
    int lastUploadId = 900000;
};

Storage& Stored(Call& call) {
    return call.world.State<Storage>();
}

int ServerIndex(const Device& device) {
    return JsonField(device, "padId", 0) % 2;
}

Answer UploadServer(Call& call) {
    const std::vector<Device*> devices = call.OwnDevices("padCode", "padCodeList");
    const int index = devices.empty() ? 0 : ServerIndex(*devices.front());
    return Answer::Ok(JsonObject({{"idcId", index + 1}, {"uploadServer", call.addresses.service + kServers[index]}}));
}

Answer SpeedUpload(Call& call) {
    const std::string md5 = call.Param("md5");
    const int64_t size = JsonField<int64_t>(call.params, "fileSize", 0);
    const int64_t chunkSize = JsonField<int64_t>(call.params, "chunkSize", 0);
    if (md5.empty() || size <= 0 || chunkSize <= 0)
        return Answer::Error(kBadParameter, "参数错误");
    Storage& storage = Stored(call);
    StoredFile& file = storage.files[md5];
    if (file.complete)
        return Answer::Error(kAlreadyComplete, "秒传成功");
    if (file.uploadId == 0 || file.size != size) {
        file = {.size = size,
                .chunkSize = chunkSize,
                .chunkCount = static_cast<int>((size + chunkSize - 1) / chunkSize),
                .uploadId = ++storage.lastUploadId};
    }
    file.facts = JsonObject({{"fileName", call.Param("fileName")},
                             {"fileSize", static_cast<Json::Int64>(size)},
                             {"md5", md5},
                             {"sha", call.Param("sha")},
                             {"packageName", call.Param("packageName")},
                             {"version", call.Param("versionName")},
                             {"fileType", call.Param("packageName").empty() ? 2 : 1},
                             {"fileStatus", 1}});
    Json::Value parts(Json::arrayValue);
    for (const int part : file.parts)
        parts.append(part);
    return Answer::Ok(JsonObject({{"finish", false},
                                  {"uploadId", std::to_string(file.uploadId)},
                                  {"objectName", "pan/" + md5},
                                  {"chunkSize", static_cast<Json::Int64>(file.chunkSize)},
                                  {"chunkNum", file.chunkCount},
                                  {"userPanUploadId", file.uploadId},
                                  {"exitPartList", parts}}));
}

Answer ResumeUpload(Call& call) {
    const auto found = Stored(call).files.find(call.Param("md5"));
    if (found == Stored(call).files.end())
        return Answer::Error(kUnknownUpload, "上传任务不存在", Json::nullValue);
    StoredFile& file = found->second;
    const int part = call.Number("partNumber");
    const int64_t start = JsonField<int64_t>(call.params, "start", -1);
    const int64_t expected = std::min(file.chunkSize, file.size - start);
    const int64_t received = static_cast<int64_t>(call.Param("panFileData").size());
    if (part < 1 || part > file.chunkCount || start != (part - 1) * file.chunkSize || received != expected)
        return Answer::Error(kBadParameter, "分片数据错误", Json::nullValue);
    file.parts.insert(part);
    if (std::ssize(file.parts) < file.chunkCount)
        return Answer::Error(kPartStored, "分片上传成功", Json::nullValue);
    file.complete = true;
    // A device's upload says whether it keeps a copy on the disk; the disk's own uploads say nothing, and go there.
    if (call.Param("isSyncPan") != "0") {
        Json::Value onDisk = file.facts;
        onDisk["finishTime"] = static_cast<Json::Int64>(CommonUtil::GetTimeStampMs());
        onDisk["id"] = file.uploadId;
        AddDiskFile(*call.user, onDisk);
    }
    return {.code = 0, .message = "上传成功", .response = Json::nullValue};
}

Answer PadInstall(Call& call) {
    const std::string batchNo = call.Param("batchNo");
    const std::vector<Device*> devices = call.OwnDevices("padCode", "padCodeList");
    const std::optional<Json::Value> files = base::ParseJson(call.Param("fileJson"));
    if (batchNo.empty() || devices.empty() || !files || !files->isArray() || files->empty())
        return {.code = kBadParameter, .message = "参数错误", .response = Json::nullValue};
    const std::string md5 = JsonField<std::string>((*files)[0], "md5");
    const auto stored = Stored(call).files.find(md5);
    const bool onDisk = HoldsDiskFile(*call.user, md5);
    if (!onDisk && (stored == Stored(call).files.end() || !stored->second.complete))
        return {.code = kUnknownUpload, .message = "文件不存在", .response = Json::nullValue};
    Batch& batch = Stored(call).batches[batchNo];
    for (const Device* device : devices)
        batch.pending.push_back(JsonField<std::string>(*device, "padCode"));
    return {.code = 0, .message = "安装任务已提交", .response = Json::nullValue};
}

// A device reports at the first query after its install was asked for.
Answer InstallationQuery(Call& call) {
    Json::Value installed(Json::arrayValue);
    for (const std::string& batchNo : call.List("batchNoList")) {
        const auto found = Stored(call).batches.find(batchNo);
        if (found == Stored(call).batches.end())
            continue;
        Batch& batch = found->second;
        std::ranges::move(batch.pending, std::back_inserter(batch.installed));
        batch.pending.clear();
        for (const std::string& padCode : batch.installed)
            installed.append(JsonObject({{"batchNo", batchNo},
                                         {"padCode", padCode},
                                         {"total", static_cast<int>(batch.installed.size())},
                                         {"uploadStatusName", "安装成功"}}));
    }
    return Answer::Ok(JsonObject(
        {{"successUploadStatusList", installed}, {"failedUploadStatusList", Json::Value(Json::arrayValue)}}));
}

// The older single-request upload, by which a screenshot goes back into its device.
Answer PushFile(Call& call) {
    if (!call.OwnDevice("padCode", call.Param("padCode")) || call.Param("fileData").empty())
        return Answer::Error(kBadParameter, "参数错误");
    return Answer::Ok();
}

// A disk file of the session's account, whole or from the first byte of its "Range"; the knob
// "downloadWrongBytes" spoils one byte of every download.
Answer DownloadFileSlice(Call& call) {
    const std::string md5 = call.Param("md5");
    const int idcId = call.Number("idcId", -1);
    const std::string server = call.http.path.substr(0, call.http.path.find("/pan/"));
    const auto index = std::ranges::find(kServers, server) - kServers.begin();
    if (md5.empty() || call.Param("sha").empty() || idcId != index + 1)
        return {.code = kBadParameter, .message = "参数错误", .status = 400};
    const std::optional<Json::Value> file = FindDiskFile(*call.user, md5);
    if (!file || JsonField<std::string>(*file, "sha") != call.Param("sha"))
        return {.code = kUnknownUpload, .message = "文件不存在", .status = 404};
    const bool spoil = call.world.Knob("downloadWrongBytes", false);
    Answer answer = Answer::File("application/octet-stream", [file = *file, spoil] {
        std::string bytes = DiskFileContent(file);
        if (spoil && !bytes.empty())
            bytes[bytes.size() / 2] = static_cast<char>(~bytes[bytes.size() / 2]);
        return bytes;
    });
    // httplib cuts a partial answer to the asked range itself.
    answer.status = call.http.ranges.empty() ? 200 : 206;
    return answer;
}

} // namespace

std::string UploadServerOf(const Call& call, const Device& device) {
    return call.addresses.service + kServers[ServerIndex(device)];
}

void ForgetStoredFile(World& world, const std::string& md5) {
    world.State<Storage>().files.erase(md5);
}

Routes UploadServerRoutes() {
    return {
        {Route::Post, "/tsr/resource/post/getPanUploadServer", Route::SignedSession, UploadServer},
        {Route::Post, "/tsr/resource/post/installationQuery", Route::SignedSession, InstallationQuery},
        {Route::Post, "/upload1/pan/speedUpload", Route::Nothing, SpeedUpload},
        {Route::Post, "/upload2/pan/speedUpload", Route::Nothing, SpeedUpload},
        {Route::Post, "/upload1/pan/resumeUpload", Route::Session, ResumeUpload},
        {Route::Post, "/upload2/pan/resumeUpload", Route::Session, ResumeUpload},
        {Route::Post, "/upload1/pan/padInstall", Route::Session, PadInstall},
        {Route::Post, "/upload2/pan/padInstall", Route::Session, PadInstall},
        {Route::Post, "/upload1/upload/resumeUpload.html", Route::Session, PushFile},
        {Route::Post, "/upload2/upload/resumeUpload.html", Route::Session, PushFile},
        {Route::Get, "/upload1/pan/downloadFileSlice", Route::Session, DownloadFileSlice},
        {Route::Get, "/upload2/pan/downloadFileSlice", Route::Session, DownloadFileSlice},
    };
}

} // namespace sim
