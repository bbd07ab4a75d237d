/*
 * Serves an account's cloud disk: the routes read and change the CloudDisk kept in the account,
 * and the free functions add, find and complete its files. Listings and lookups go through
 * AllFiles, which joins the stored files with made-up ones computed afresh at each call, while
 * adding and deleting touch the stored ones alone. The used space moves with them: AddDiskFile
 * raises it and RemoveFiles lowers it. A file is known by its MD5 when it is added or looked up,
 * and by its id when it is deleted.
 */
#include "base/Crypto.h"
#include "base/Time.h"
#include "simulator/service/areas/Areas.h"

#include <algorithm>

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

constexpr int kNoSpace = 1103054;
constexpr int kDefaultPageSize = 100;

// The explicit files, then the made-up ones, newest first.
Json::Value AllFiles(const CloudDisk& disk) {
    // A copy, so appending the made-up files leaves the account's stored list as it is. Anything
    // but an array counts as no files.
    Json::Value files = disk.files.isArray() ? disk.files : Json::Value(Json::arrayValue);
    constexpr int64_t kMadeUpSize = 1024 * 1024;
    for (int i = 1; i <= disk.generatedFiles; ++i) {
        const std::string number = std::to_string(i);
        // File 12, say, gets id 100012, 1048588 bytes and an MD5 of thirty 'd' followed by "12",
        // so a made-up file can be found again by its MD5 in a later call. Its finish time does
        // move, as it is counted back from now, one minute per file.
        files.append(JsonObject({{"id", 100000 + i},
                                 {"fileName", "云盘文件" + number + ".txt"},
                                 {"fileSize", static_cast<Json::Int64>(kMadeUpSize + i)},
                                 {"finishTime", static_cast<Json::Int64>(CommonUtil::GetTimeStampMs() - i * 60000)},
                                 {"md5", std::string(32 - number.size(), 'd') + number},
                                 {"sha", std::string(40, 'e')},
                                 {"fileType", 2},
                                 {"fileStatus", 1}}));
    }
    return files;
}

// Pages count from 1. With 250 files and a page size of 100, totalPage is 349 / 100 = 3 and page 3
// holds the indexes 200 to 249. An empty list still reports one page, and a page below 1 or past
// the end comes back without files.
Json::Value Page(const Json::Value& files, int page, int pageSize) {
    const int count = static_cast<int>(files.size());
    // Keeps the division below from dividing by zero.
    pageSize = std::max(pageSize, 1);
    const int totalPage = std::max((count + pageSize - 1) / pageSize, 1);
    Json::Value list(Json::arrayValue);
    for (int i = std::max(page - 1, 0) * pageSize; i < std::min(page * pageSize, count); ++i)
        list.append(files[i]);
    return JsonObject({{"pageSize", pageSize}, {"totalCount", count}, {"totalPage", totalPage}, {"fileList", list}});
}

Answer Entrance(Call& call) {
    // The knob replaces the whole answer, whatever the account's own disk says.
    if (call.world.knobs.isMember("panEntrance"))
        return Answer::Ok(call.world.knobs["panEntrance"]);
    const CloudDisk& disk = call.user->cloudDisk;
    return Answer::Ok(JsonObject({{"panDisplayFlag", disk.display},
                                  {"panDisplayPadCount", disk.padCount},
                                  {"panState", disk.state},
                                  {"signFlag", disk.signFlag},
                                  {"expireTime", static_cast<Json::Int64>(disk.expireSeconds)},
                                  {"popFlag", disk.popFlag},
                                  {"popContent", disk.popContent}}));
}

Answer MyPan(Call& call) {
    const CloudDisk& disk = call.user->cloudDisk;
    return Answer::Ok(JsonObject({{"cloudSpace", static_cast<Json::Int64>(disk.capacity)},
                                  {"usedSpace", static_cast<Json::Int64>(disk.used)},
                                  {"signTime", 0}}));
}

// The files of one kind (all of them for kind 0); a file that names no upload server is served by the first.
Answer FileList(Call& call) {
    const int kind = call.Number("fileType", 0);
    Json::Value files(Json::arrayValue);
    // By value, since the server added below belongs in the answer and not in the stored file.
    for (Json::Value file : AllFiles(call.user->cloudDisk)) {
        if (kind != 0 && JsonField(file, "fileType", 0) != kind)
            continue;
        if (!file.isMember("panServer")) {
            file["panServer"] = call.addresses.service + "/upload1";
            file["idcId"] = 1;
        }
        files.append(std::move(file));
    }
    // Paging comes after the filter, so totalCount and totalPage count the requested kind alone.
    return Answer::Ok(Page(files, call.Number("curPage", 1), call.Number("pageSize", kDefaultPageSize)));
}

// The page size is fixed here; a "pageSize" in the request is not read.
Answer UploadFileList(Call& call) {
    const Json::Value& uploads = call.user->cloudDisk.uploads;
    return Answer::Ok(
        Page(uploads.isArray() ? uploads : Json::Value(Json::arrayValue), call.Number("curPage", 1), kDefaultPageSize));
}

Answer RemoveFiles(Call& call) {
    const std::vector<std::string> ids = call.List("ids");
    if (ids.empty())
        return Answer::Error(kBadParameter, "参数错误");
    CloudDisk& disk = call.user->cloudDisk;
    Json::Value kept(Json::arrayValue);
    // Walks the stored files alone. An id that matches none of them, such as that of a made-up
    // file, is passed over and the answer is still a success.
    for (const Json::Value& file : disk.files) {
        if (std::ranges::count(ids, std::to_string(JsonField(file, "id", 0))) == 0) {
            kept.append(file);
            continue;
        }
        // Stops at zero, even when the deleted files add up to more than the recorded use.
        disk.used = std::max<int64_t>(disk.used - JsonField<int64_t>(file, "fileSize"), 0);
        // The upload servers forget it too: a check names no account, so a file deleted and uploaded again
        // would be found whole there and never come back to the disk.
        ForgetStoredFile(call.world, JsonField<std::string>(file, "md5"));
    }
    disk.files = kept;
    return Answer::Ok(JsonObject({{"successFlag", true}}));
}

Answer SyncSwitch(Call& call) {
    const CloudDisk& disk = call.user->cloudDisk;
    return Answer::Ok(JsonObject(
        {{"panSyncSwitch", disk.syncSwitch}, {"unusedSize", static_cast<Json::Int64>(disk.capacity - disk.used)}}));
}

// Sets the flag that Entrance then reports.
Answer SignTerms(Call& call) {
    call.user->cloudDisk.signFlag = true;
    return Answer::Ok(JsonObject({{"successFlag", true}}));
}

// Checks without reserving: the used space grows once AddDiskFile gets the file. With a capacity
// of 1000 and 400 used, 600 bytes pass and 601 are refused.
Answer CheckUpload(Call& call) {
    const CloudDisk& disk = call.user->cloudDisk;
    // A missing size reads as -1 and is refused, while 0 bytes is a valid size to ask about.
    const int64_t size = JsonField<int64_t>(call.params, "fileSize", -1);
    if (size < 0)
        return Answer::Error(kBadParameter, "参数错误");
    if (size > disk.capacity - disk.used)
        return Answer::Error(kNoSpace, "云盘剩余空间不足");
    return Answer::Ok(JsonObject({{"uploadAllowedFlag", true}}));
}

} // namespace

void AddDiskFile(Account& account, const Json::Value& file) {
    Json::Value& files = account.cloudDisk.files;
    if (!files.isArray())
        files = Json::arrayValue;
    // Returning here also skips the addition to the used space, so the same file is not counted
    // twice.
    for (const Json::Value& known : files)
        if (JsonField<std::string>(known, "md5") == JsonField<std::string>(file, "md5"))
            return;
    // The new file goes to the front, which keeps the list newest first.
    Json::Value list(Json::arrayValue);
    list.append(file);
    for (const Json::Value& known : files)
        list.append(known);
    files = list;
    account.cloudDisk.used += JsonField<int64_t>(file, "fileSize");
}

// Counts the made-up files too, which AddDiskFile does not compare with.
bool HoldsDiskFile(const Account& account, const std::string& md5) {
    for (const Json::Value& file : AllFiles(account.cloudDisk))
        if (JsonField<std::string>(file, "md5") == md5)
            return true;
    return false;
}

std::optional<Json::Value> FindDiskFile(const Account& account, const std::string& md5) {
    // An empty MD5 would otherwise match a listed file that has none yet.
    if (md5.empty())
        return std::nullopt;
    // The list lives for this loop alone, which is why the caller gets a copy of the file and no
    // pointer.
    for (const Json::Value& file : AllFiles(account.cloudDisk))
        if (JsonField<std::string>(file, "md5") == md5)
            return file;
    return std::nullopt;
}

// The result depends on nothing but the content or the size, so repeated calls agree. Two files
// without content and of equal size have equal bytes, and so equal MD5s.
std::string DiskFileContent(const Json::Value& file) {
    if (file.isMember("content") && file["content"].isString())
        return file["content"].asString();
    const int64_t size = std::max<int64_t>(JsonField<int64_t>(file, "fileSize", 0), 0);
    std::string bytes(static_cast<size_t>(size), '\0');
    // Not periodic within a file, so that a part delivered at the wrong place changes the MD5.
    uint32_t state = 2463534242u;
    // Each byte is the low eight bits of the next xorshift state. The start value must not be
    // zero, or the state would stay zero for the whole file.
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return bytes;
}

void CompleteDiskFiles(Account& account) {
    Json::Value& files = account.cloudDisk.files;
    if (!files.isArray())
        return;
    for (Json::Value& file : files) {
        // The object test comes first because isMember needs an object. Files with neither member
        // keep the size and MD5 they were given.
        if (!file.isObject() || !(file.isMember("content") || JsonField(file, "generated", false)))
            continue;
        // Must run before "fileSize" is overwritten, as a generated file takes its length from
        // there. The account's used space is not recalculated.
        const std::string bytes = DiskFileContent(file);
        file["fileSize"] = static_cast<Json::Int64>(bytes.size());
        file["md5"] = util::algorithm::CalcStringMD5(bytes);
        // Unlike the size and the MD5, a given "sha" is kept.
        if (!file.isMember("sha"))
            file["sha"] = util::algorithm::CalcStringSHA1(bytes);
    }
}

// The handlers use call.user without a null check, so a route added here needs an access level
// that comes with a user.
Routes CloudDiskRoutes() {
    return {
        {Route::Post, "/tsr/resource/post/panEntrance", Route::SignedSession, Entrance},
        {Route::Post, "/tsr/resource/post/myPan", Route::SignedSession, MyPan},
        {Route::Post, "/tsr/resource/post/panFileList", Route::SignedSession, FileList},
        {Route::Post, "/tsr/resource/post/panUploadFileList", Route::SignedSession, UploadFileList},
        {Route::Post, "/tsr/resource/post/removeUserPanFileList", Route::SignedSession, RemoveFiles},
        {Route::Post, "/tsr/resource/post/getPanSyncSwitch", Route::SignedSession, SyncSwitch},
        {Route::Post, "/tsr/resource/post/updatePanSignTime", Route::SignedSession, SignTerms},
        {Route::Post, "/tsr/resource/post/checkPanUpload", Route::SignedSession, CheckUpload},
    };
}

} // namespace sim
