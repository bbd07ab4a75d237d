#include "base/ShotFolders.h"

#include "base/OutsideInput.h"
#include "base/Path.h"

namespace base {
namespace {

std::string FolderOfUser(std::int64_t externalUserId, const std::string& name) {
    const std::string root = util::Path::GetScreenShotFolderPath();
    return root.empty() ? root : root + std::to_string(externalUserId) + '\\' + name + '\\';
}

} // namespace

std::string ShotFolder(std::int64_t externalUserId, std::string_view padName, std::string_view padCode) {
    return FolderOfUser(externalUserId, SafeFileName(FilterFileNameChars(padName) + '_' + std::string(padCode)));
}

std::string BatchShotFolder(std::int64_t externalUserId) {
    return FolderOfUser(externalUserId, "batchscreen");
}

std::string FilterFileNameChars(std::string_view name) {
    constexpr std::string_view kReserved = R"(\/:*?"<>|)";
    std::string filtered(name);
    std::erase_if(filtered, [&](char character) { return kReserved.find(character) != std::string_view::npos; });
    return filtered;
}

} // namespace base
