// Stands in for what the record stores and readers reach beyond their text: the file system, the user's folders,
// profile files, digests and the session's fields. The harnesses hand the decoders text, so these are never needed;
// each fails as a missing file or an absent user would.
#include "base/Crypto.h"
#include "base/DataProtection.h"
#include "base/FileFacts.h"
#include "base/Files.h"
#include "base/IniFile.h"
#include "base/OutsideInput.h"
#include "base/Path.h"
#include "base/TextFormat.h"
#include "service/HttpUploadRequest.h"

namespace base {

std::filesystem::path FsPath(std::string_view path) {
    return std::filesystem::path(path);
}
bool FileExists(const std::string&) {
    return false;
}
bool EnsureFolder(const std::string&) {
    return false;
}
bool RemoveFile(const std::string&) {
    return false;
}
std::vector<std::string> ListFiles(const std::string&) {
    return {};
}
std::optional<std::string> ReadFileBytes(const std::string&) {
    return std::nullopt;
}
std::optional<std::string> ReadTextFile(const std::string&) {
    return std::nullopt;
}
bool WriteFileSafe(const std::string&, std::string_view) {
    return false;
}
std::string ProgramFolder() {
    return {};
}

// As bytes that another Windows account protected.
std::optional<std::string> ProtectData(std::string_view) {
    return std::nullopt;
}
std::optional<std::string> UnprotectData(std::string_view) {
    return std::nullopt;
}

std::string IniFile::GetText(const std::string&, const std::string&, const std::string& fallback) const {
    return fallback;
}
bool IniFile::SetText(const std::string&, const std::string&, const std::string&) const {
    return false;
}

std::string SafeFileName(std::string_view) {
    return {};
}

} // namespace base

namespace CommonUtil {

std::string GetFileNameFromPath(std::string_view path) {
    return std::string(path.substr(path.find_last_of("\\/") + 1));
}
int64_t GetFileSize(const std::string&) {
    return -1;
}

} // namespace CommonUtil

namespace util {

std::string Path::GetProgramDir() {
    return {};
}
std::string Path::GetAppCachePath() {
    return {};
}
std::string Path::GetVideoPath() {
    return {};
}
std::string Path::GetPlayRecordPath() {
    return {};
}
std::string Path::GetAbnormalDevicesPath() {
    return {};
}

namespace algorithm {
std::string CalcStringMD5(std::string_view) {
    return {};
}
} // namespace algorithm

namespace StringU {
std::string RandomDigits(std::size_t count) {
    return std::string(count, '0');
}
} // namespace StringU

} // namespace util

namespace upload {

void AddSessionFields(Form&) {}

} // namespace upload
