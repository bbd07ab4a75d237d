#include "base/Path.h"

#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/Regedit.h"
#include "base/Text.h"

#include <algorithm>

namespace util {
namespace {

std::string FileIn(const std::string& folder, std::string_view name) {
    return folder.empty() ? std::string() : folder + std::string(name);
}

// `label` names the folder in the log.
std::string FolderIn(const std::string& parent, const std::string& name, const char* label) {
    std::string folder = FileIn(parent, name + '\\');
    if (folder.empty() || base::EnsureFolder(folder))
        return folder;
    TS_LOG_ERROR("create %s folder failed", label);
    return {};
}

std::string IfItExists(std::string path) {
    if (base::FileExists(path))
        return path;
    TS_LOG_ERROR("error, %s", path.c_str());
    return {};
}

std::string ProductFolder() {
    const std::string installed = Path::GetInstallDirPath();
    return installed.empty() ? Path::GetProgramDir() : installed;
}

// What the cache folder holds of its own. A user folder of one of these names would be that folder, whose files the
// cache's own code sends away or deletes.
constexpr std::string_view kCacheEntries[] = {"Ad", "Logs", "Pad", "Report", "ScreenShot", "System.ini", "User"};

// Empty while nobody is logged in. A name that the cache uses itself gets a "~", which no account has.
std::string UserName() {
    const base::UserIdentity user = base::GetCurrentUser();
    const std::string& name = user.account.empty() ? user.mobilePhone : user.account;
    if (name.empty())
        return name;
    std::string folder = base::SafeFileName(name);
    if (std::ranges::any_of(kCacheEntries, [&](std::string_view own) { return base::EqualsNoCase(folder, own); }))
        folder += '~';
    return folder;
}

} // namespace

std::string Path::GetProgramDir() {
    return base::ProgramFolder();
}

std::string Path::GetInstallDirPath() {
    std::string folder = regedit::GetInstallLocation();
    if (!folder.empty() && !folder.ends_with('\\') && !folder.ends_with('/'))
        folder += '\\';
    return folder;
}

std::string Path::GetUpdateExePath() {
    return IfItExists(ProductFolder() + "Update.exe");
}

std::string Path::GetPadViewerExePath() {
    return IfItExists(GetProgramDir() + "PadViewer.exe");
}

std::string Path::GetMiniDumpPath() {
    return GetProgramDir() + "minidump.dmp";
}

std::string Path::GetCrashDataPath() {
    return GetProgramDir() + "Crash.data";
}

std::string Path::GetCrashTimePath() {
    return GetProgramDir() + "CrashTime.data";
}

std::string Path::GetPlayDumpPath() {
    return GetProgramDir() + "play.dmp";
}

std::string Path::GetPlayCrashPath() {
    return GetProgramDir() + "playCrash.data";
}

std::string Path::GetPlayCrashTimePath() {
    return GetProgramDir() + "playCrashTime.data";
}

std::string Path::GetAppCachePath() {
    static const std::string product = ProductFolder();
    return FolderIn(product, "tessarunedata", "cache");
}

std::string Path::GetLogPath() {
    return FolderIn(GetAppCachePath(), "Logs", "Logs");
}

std::string Path::GetScreenShotFolderPath() {
    return FolderIn(GetAppCachePath(), "ScreenShot", "ScreenShot");
}

std::string Path::GetAdPath() {
    return FolderIn(GetAppCachePath(), "Ad", "Ad");
}

std::string Path::GetReportCachePath() {
    return FolderIn(GetAppCachePath(), "Report", "Report");
}

std::string Path::GetGlobalSystemIniPath() {
    return FileIn(GetAppCachePath(), "System.ini");
}

std::string Path::GetNoShowRecordFile() {
    const std::int64_t userId = base::GetCurrentUser().id;
    if (userId == 0) {
        TS_LOG_ERROR("userId is 0");
        return {};
    }
    return FileIn(GetAdPath(), std::to_string(userId) + "_NoShowRecord.txt");
}

std::string Path::GetUserFolderPath() {
    const std::string name = UserName();
    return name.empty() ? name : FolderIn(GetAppCachePath(), name, "userPath");
}

std::string Path::GetVideoPath() {
    return FolderIn(GetUserFolderPath(), "video", "videoPath");
}

std::string Path::GetPlayRecordPath() {
    return FolderIn(GetUserFolderPath(), "record", "recordPath");
}

std::string Path::GetUserSystemIniPath() {
    return FileIn(GetUserFolderPath(), "System.ini");
}

std::string Path::GetWindowsDataIniPath() {
    return FileIn(GetUserFolderPath(), "WindowsData.ini");
}

std::string Path::GetKeySettingIniPath() {
    return FileIn(GetUserFolderPath(), "keySetting.ini");
}

std::string Path::GetGpsIniPath() {
    return FileIn(GetUserFolderPath(), "gps.ini");
}

std::string Path::GetAbnormalDevicesPath() {
    return FileIn(GetUserFolderPath(), "CustomAbnormalDevicesData.json");
}

std::string Path::GetUserHeadPath() {
    return FileIn(GetUserFolderPath(), "user_head.jpg");
}

std::string Path::GetClipBoardDataPath() {
    return FileIn(GetUserFolderPath(), "ClipBoard.data");
}

} // namespace util
