#include "transfer/engine/UploadCacheFileManager.h"

#include "base/BinaryText.h"
#include "base/IniFile.h"
#include "base/Path.h"

namespace {

constexpr char kSection[] = "Files";
constexpr char kFileName[] = "cacheFile.ini";
constexpr char kScrambleKey = 0x5A;

base::IniFile CacheFile() {
    const std::string folder = util::Path::GetUserFolderPath();
    return base::IniFile(folder.empty() ? std::string() : folder + kFileName);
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
    m_entries.Lock()->erase(taskId);
    return CacheFile().Remove(kSection, std::to_string(taskId));
}

void UploadCacheFileManager::Clear(bool isPad) {
    m_expireTip = true;
    std::erase_if(*m_entries.Lock(), [isPad](const auto& entry) { return entry.second.isPad == isPad; });
}

std::string UploadCacheFileManager::Scramble(const std::string& text) {
    std::string bytes = text;
    for (char& byte : bytes)
        byte = static_cast<char>(byte ^ kScrambleKey);
    return CommonUtil::Base64Encode(bytes);
}
