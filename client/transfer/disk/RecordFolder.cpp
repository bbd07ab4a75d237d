/*
 * Builds the record folder and the file paths inside it; an empty string stands for "no folder"
 * and passes through as an empty result.
 */
#include "transfer/disk/RecordFolder.h"

#include "base/Crypto.h"
#include "base/Files.h"

namespace {

constexpr char kRecordExtension[] = ".txt";

} // namespace

std::string UserRecordFolder(const std::string& userFolder, const char* name, size_t mostChars) {
    if (userFolder.empty())
        return {};
    std::string folder = userFolder;
    if (folder.back() != '\\')
        folder += '\\';
    folder += name;
    // The length is tested first, so a folder too long to use is not created.
    if (folder.size() > mostChars || !base::EnsureFolder(folder))
        return {};
    return folder;
}

std::string RecordFileIn(const std::string& folder, std::string_view key) {
    if (folder.empty() || key.empty())
        return {};
    // Hashing gives a name of fixed length without characters that Windows forbids, whatever the
    // key holds.
    return folder + "\\" + util::algorithm::CalcStringMD5(key) + kRecordExtension;
}

std::vector<std::string> RecordFilesIn(const std::string& folder) {
    std::vector<std::string> records;
    if (folder.empty())
        return records;
    for (const std::string& file : base::ListFiles(folder))
        if (file.ends_with(kRecordExtension))
            records.push_back(folder + "\\" + file);
    return records;
}
