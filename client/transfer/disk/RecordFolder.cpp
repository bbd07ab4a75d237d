#include "transfer/disk/RecordFolder.h"

#include "base/Files.h"

std::string UserRecordFolder(const std::string& userFolder, const char* name, size_t mostChars) {
    if (userFolder.empty())
        return {};
    std::string folder = userFolder;
    if (folder.back() != '\\')
        folder += '\\';
    folder += name;
    if (folder.size() > mostChars || !base::EnsureFolder(folder))
        return {};
    return folder;
}
