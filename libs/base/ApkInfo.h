// Reads an app package's label, package name and versions with the APK tool: "aapt.exe" beside the program, or the
// host's aapt when the program runs under Wine. Blocks its caller: for worker threads only.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace base {

struct ApkInfo {
    // The Chinese label when the app has one. Any of the four may be empty.
    std::string label;
    std::string packageName;
    std::string versionCode;
    std::string versionName;
};

// Nothing when the file is no app package, the tool is missing or slow, or the stop came first.
std::optional<ApkInfo> ReadApkInfo(const std::string& path, const std::stop_token& stop = {});

// The tool's "dump badging" text; nothing when it names no package.
std::optional<ApkInfo> ParseBadging(std::string_view badging);

} // namespace base
