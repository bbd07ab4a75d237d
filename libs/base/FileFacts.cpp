/*
 * Answers questions about a local file and turns transfer numbers into the texts the user reads.
 * Only GetFileSize asks Windows; the rest work on their arguments and constant tables, and nothing
 * here keeps changing state. GetFileIcon goes through GetFileTypeByExt, so icon and kind cannot
 * disagree.
 */
#include "base/FileFacts.h"

#include "base/Encoding.h"

#include <windows.h>

#include <array>
#include <utility>

namespace CommonUtil {
namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kHoursPerDay = 24;

constexpr std::array<std::pair<int, const char*>, 5> kUploadErrors{{
    {-1, "获取上传服务器地址错误"},
    {-2, "云盘剩余空间不足"},
    {-3, "校验文件信息失败"},
    {-4, "文件上传失败"},
    {-6, "文件不存在"},
}};
constexpr char kNetworkError[] = "网络异常，上传失败";

} // namespace

std::string GetFileNameFromPath(std::string_view path) {
    const size_t last = path.find_last_of("\\/");
    if (last == std::string_view::npos || last == 0)
        return std::string(path);
    return std::string(path.substr(last + 1));
}

int64_t GetFileSize(const std::string& path) {
    if (path.empty())
        return 0;
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    // Missing files, folders and empty files all give 0, so a caller cannot tell them apart by the
    // size.
    if (!GetFileAttributesExW(U2W(path).c_str(), GetFileExInfoStandard, &facts) ||
        (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return 0;
    // The low half is unsigned, so widening it adds no sign bits: high 1 and low 5 give
    // 4294967301.
    return (static_cast<int64_t>(facts.nFileSizeHigh) << 32) | facts.nFileSizeLow;
}

int GetFileTypeByExt(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    // The npos test must come first, since substr would throw for that position.
    return dot != std::string_view::npos && fileName.substr(dot) == ".apk" ? kFileTypeApp : kFileTypeOther;
}

std::string GetFileIcon(std::string_view fileName) {
    return GetFileTypeByExt(fileName) == kFileTypeApp ? "Upload/apps_icon.png" : "Upload/file_icon.png";
}

std::string FormatMinSec(int64_t seconds) {
    if (seconds <= 0)
        return {};
    std::string text;
    const int64_t hours = seconds / kSecondsPerHour;
    // 93784 seconds are 26 hours, shown as one day and two hours; the remaining 184 seconds add
    // three minutes and four seconds.
    if (hours > kHoursPerDay)
        text += std::to_string(hours / kHoursPerDay) + "天" + std::to_string(hours % kHoursPerDay) + "小时";
    else if (hours > 0)
        text += std::to_string(hours) + "小时";
    int64_t rest = seconds % kSecondsPerHour;
    if (rest > kSecondsPerMinute) {
        text += std::to_string(rest / kSecondsPerMinute) + "分";
        rest %= kSecondsPerMinute;
    }
    return text + std::to_string(rest) + "秒";
}

std::string GetUploadErrorText(int code) {
    for (const auto& [known, text] : kUploadErrors)
        if (known == code)
            return text;
    // A code without a row, such as -5, ends here.
    return kNetworkError;
}

} // namespace CommonUtil
