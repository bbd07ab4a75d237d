// Names every local file and folder (docs/local-files.md). Any thread.
//
// A folder ends in a backslash and is created when missing. A result is empty when its folder cannot be had, and so is
// everything in the user folder while nobody is logged in (see base::SetCurrentUser).
#pragma once

#include "base/Singleton.h"

#include <string>

namespace util {

class Path : public vokt::singleton<Path> {
public:
    static std::string GetProgramDir();
    // Where the installer put the product; empty for a copy that was not installed.
    static std::string GetInstallDirPath();
    // Both are empty unless the file exists.
    static std::string GetUpdateExePath();
    static std::string GetPadViewerExePath();

    static std::string GetMiniDumpPath();
    static std::string GetCrashDataPath();
    static std::string GetCrashTimePath();
    static std::string GetPlayDumpPath();
    static std::string GetPlayCrashPath();
    static std::string GetPlayCrashTimePath();

    static std::string GetAppCachePath();
    static std::string GetLogPath();
    static std::string GetScreenShotFolderPath();
    static std::string GetAdPath();
    static std::string GetReportCachePath();
    // The "System.ini" that all users share.
    static std::string GetGlobalSystemIniPath();
    static std::string GetNoShowRecordFile();

    static std::string GetUserFolderPath();
    static std::string GetVideoPath();
    static std::string GetPlayRecordPath();
    static std::string GetUserSystemIniPath();
    static std::string GetWindowsDataIniPath();
    static std::string GetKeySettingIniPath();
    static std::string GetGpsIniPath();
    static std::string GetAbnormalDevicesPath();
    static std::string GetUserHeadPath();
    static std::string GetClipBoardDataPath();
};

} // namespace util

// The play library has its own copy of the state, since every module links this library statically.
namespace Tool {
using Path = util::Path;
}
