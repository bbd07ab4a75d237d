// What the transfers need to know of a local file and how they speak of it. UTF-8 paths and texts. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace CommonUtil {

// The kinds of file that the service tells apart.
inline constexpr int kFileTypeApp = 1;
inline constexpr int kFileTypeOther = 2;

// The part after the last backslash or slash; the whole path when there is none or only a leading one.
std::string GetFileNameFromPath(std::string_view path);
// 0 for a file that cannot be opened.
int64_t GetFileSize(const std::string& path);
// kFileTypeApp only for a name ending in ".apk" in lower case.
int GetFileTypeByExt(std::string_view fileName);
// The list icon of the file's kind.
std::string GetFileIcon(std::string_view fileName);
// "3天4小时2分5秒", "1小时", "45秒"; empty for 0 or less.
std::string FormatMinSec(int64_t seconds);
// The user's text for an upload's failure code.
std::string GetUploadErrorText(int code);

} // namespace CommonUtil
