#include "transfer/disk/DownloadFiles.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/Text.h"
#include "base/Version.h"
#include "transfer/disk/DownloadTask.h"

#include <windows.h>

#include <filesystem>

namespace {

// Names tried before a folder counts as full of one name's copies.
constexpr int kMostCopies = 10000;

// "a.txt" with copy 0 is itself, with copy 3 "a（3）.txt".
std::string NumberedName(const std::string& name, int copy) {
    if (copy == 0)
        return name;
    const size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
    return base + "（" + std::to_string(copy) + "）" + ext;
}

// A final name never ends as a partial download does (in any case, as Windows compares names): such a file would be
// taken for another download's partial file, and emptied or deleted with it.
std::string FinalName(const std::string& name) {
    const bool looksPartial =
        name.size() > kPartialExtension.size() &&
        base::EqualsNoCase(std::string_view(name).substr(name.size() - kPartialExtension.size()), kPartialExtension);
    return looksPartial ? name + '_' : name;
}

bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
    return MoveFileExW(base::FsPath(from).c_str(), base::FsPath(to).c_str(), 0) != 0;
}

} // namespace

std::string FinalPathOf(const std::string& partialPath) {
    return HasPartialExtension(partialPath) ? partialPath.substr(0, partialPath.size() - kPartialExtension.size())
                                            : partialPath;
}

std::string DownloadTargetPath(const std::string& folder, const std::string& serviceName) {
    if (folder.empty())
        return {};
    std::string prefix = folder;
    if (prefix.back() != '\\' && prefix.back() != '/')
        prefix += '\\';
    const std::string name = FinalName(base::SafeFileName(serviceName));
    for (int copy = 0; copy < kMostCopies; ++copy) {
        const std::string path = prefix + NumberedName(name, copy);
        const std::string partial = path + std::string(kPartialExtension);
        if (!base::FileExists(path) && !base::FileExists(partial))
            return partial;
    }
    return {};
}

std::optional<std::string> RenameFinishedDownload(const std::string& partialPath) {
    if (!HasPartialExtension(partialPath) || !base::FileExists(partialPath))
        return std::nullopt;
    const std::string finalPath = FinalPathOf(partialPath);
    const size_t slash = finalPath.find_last_of("\\/");
    const std::string folder = slash == std::string::npos ? std::string() : finalPath.substr(0, slash + 1);
    const std::string name = FinalName(finalPath.substr(folder.size()));
    for (int copy = 0; copy < kMostCopies; ++copy) {
        const std::string target = folder + NumberedName(name, copy);
        if (base::FileExists(target))
            continue;
        if (MoveWithoutReplacing(partialPath, target))
            return target;
        // A name that cannot be had (a folder of that name, or one taken meanwhile) gives way to the next; a file
        // that cannot be moved at all stays where it is.
        if (!base::FileExists(partialPath))
            return std::nullopt;
        if (const DWORD error = GetLastError();
            error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS && error != ERROR_ACCESS_DENIED) {
            TS_LOG_WARNING("finished download not moved, error %lu", error);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string DownloadFileUrl(const std::string& uploadServer, const std::string& md5, const std::string& sha,
                            int idcId) {
    if (uploadServer.empty() || md5.empty() || sha.empty())
        return {};
    return uploadServer + "/pan/downloadFileSlice?platform=3&client=win&version=" + base::kVersion +
           "&md5=" + base::UrlEncode(md5) + "&sha=" + base::UrlEncode(sha) + "&idcId=" + std::to_string(idcId);
}
