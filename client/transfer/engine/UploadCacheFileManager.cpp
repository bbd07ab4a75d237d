/*
 * Keeps the task entries in a map under one lock and notes upload ids in an ini file beside it.
 * That an entry exists is itself a signal: the engine treats a task without one as deleted.
 * SetRunning creates the entry, so for a new task it comes before SaveUploadId. Questions about a
 * task are answered from the map, not from the file.
 */
#include "transfer/engine/UploadCacheFileManager.h"

#include "base/BinaryText.h"
#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Path.h"

namespace {

constexpr char kSection[] = "Files";
constexpr char kFileName[] = "cacheFile.ini";
constexpr char kScrambleKey = 0x5A;

std::string CacheFilePath() {
    const std::string folder = util::Path::GetUserFolderPath();
    return folder.empty() ? std::string() : folder + kFileName;
}

base::IniFile CacheFile() {
    return base::IniFile(CacheFilePath());
}

// What SaveUploadId stored. A value that cannot be read counts as the cloud disk's.
bool IsOfDevice(const std::string& stored) {
    std::string text = CommonUtil::Base64Decode(stored).value_or("");
    for (char& byte : text)
        byte = static_cast<char>(byte ^ kScrambleKey);
    // Must match the start of the text that SaveUploadId builds, character for character, or Clear
    // would sort the ids wrongly.
    return text.starts_with(R"({"isPad":true)");
}

} // namespace

bool UploadCacheFileManager::HasFile(int taskId) const {
    return taskId > 0 && m_entries.Lock()->contains(taskId);
}

bool UploadCacheFileManager::IsRunning(int taskId) const {
    if (taskId <= 0)
        return false;
    const auto entries = m_entries.Lock();
    const auto found = entries->find(taskId);
    return found != entries->end() && found->second.running;
}

void UploadCacheFileManager::SetRunning(int taskId, bool running) {
    // Creates a missing entry, so a caller that must not revive a deleted task asks HasFile first,
    // as UploadEngine::StartTask does.
    if (taskId > 0)
        (*m_entries.Lock())[taskId].running = running;
}

int UploadCacheFileManager::GetUploadId(int taskId, bool isPad) const {
    if (taskId <= 0)
        return -1;
    const auto entries = m_entries.Lock();
    const auto found = entries->find(taskId);
    return found != entries->end() && found->second.isPad == isPad ? found->second.uploadId : 0;
}

bool UploadCacheFileManager::SaveUploadId(int taskId, bool isPad, int64_t uploadId) {
    if (taskId < 1 || uploadId < 0)
        return false;
    {
        auto entries = m_entries.Lock();
        // Only an existing entry is updated: an upload id that arrives after the deletion does not
        // bring the task back.
        if (const auto found = entries->find(taskId); found != entries->end()) {
            found->second.isPad = isPad;
            found->second.uploadId = static_cast<int>(uploadId);
        }
    }
    const std::string text =
        std::string("{\"isPad\":") + (isPad ? "true" : "false") + ", \"uploadId\":" + std::to_string(uploadId) + "}";
    return CacheFile().SetText(kSection, std::to_string(taskId), Scramble(text));
}

bool UploadCacheFileManager::RemoveFile(int taskId) {
    if (taskId < 1)
        return false;
    // From here on HasFile is false, by which the engine drops the task; the result tells only of
    // the file.
    m_entries.Lock()->erase(taskId);
    return CacheFile().Remove(kSection, std::to_string(taskId));
}

void UploadCacheFileManager::Clear(bool isPad) {
    m_expireTip = true;
    std::erase_if(*m_entries.Lock(), [isPad](const auto& entry) { return entry.second.isPad == isPad; });
    // Nothing reads the ids back, and those of tasks that ended without a deletion would stay for good.
    const std::string path = CacheFilePath();
    // Held from the read to the rewrite, so that the two make one step.
    const base::IniHold held(path);
    const base::IniFile file(path);
    std::map<std::string, std::string> kept = file.GetSection(kSection);
    // Rewritten only if something was dropped; unreadable values go with the cloud disk's.
    if (std::erase_if(kept, [isPad](const auto& entry) { return IsOfDevice(entry.second) == isPad; }) > 0)
        std::ignore = file.ReplaceWithSection(kSection, kept);
}

void UploadCacheFileManager::DropStoredIds() {
    const std::string path = CacheFilePath();
    const base::IniHold held(path);
    if (!path.empty())
        base::RemoveFile(path);
}

std::string UploadCacheFileManager::Scramble(const std::string& text) {
    std::string bytes = text;
    for (char& byte : bytes)
        byte = static_cast<char>(byte ^ kScrambleKey);
    // XOR can yield control characters: 'P' (0x50) becomes 0x0A, a line break, which an ini value
    // cannot hold. Base64 turns the bytes into plain characters.
    return CommonUtil::Base64Encode(bytes);
}
