#include "base/ApkInfo.h"

namespace base {
namespace {

// The value after `key='` up to the quote that ends it: one followed by a blank or the end of the line.
std::string Quoted(std::string_view line, std::string_view key) {
    const size_t start = line.find(key);
    if (start == std::string_view::npos)
        return {};
    const size_t first = start + key.size();
    for (size_t end = line.find('\'', first); end != std::string_view::npos; end = line.find('\'', end + 1))
        if (end + 1 == line.size() || line[end + 1] == ' ')
            return std::string(line.substr(first, end - first));
    return {};
}

} // namespace

std::optional<ApkInfo> ParseBadging(std::string_view badging) {
    ApkInfo info;
    std::string plainLabel;
    std::string chineseLabel;
    bool named = false;
    for (std::string_view rest = badging; !rest.empty();) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.starts_with("package:")) {
            info.packageName = Quoted(line, "name='");
            info.versionCode = Quoted(line, "versionCode='");
            info.versionName = Quoted(line, "versionName='");
            named = true;
        } else if (line.starts_with("application-label-zh-CN:") || line.starts_with("application-label-zh:")) {
            if (chineseLabel.empty())
                chineseLabel = Quoted(line, ":'");
        } else if (line.starts_with("application-label:")) {
            plainLabel = Quoted(line, ":'");
        } else if (line.starts_with("application:") && plainLabel.empty()) {
            plainLabel = Quoted(line, "label='");
        }
    }
    if (!named)
        return std::nullopt;
    info.label = chineseLabel.empty() ? plainLabel : chineseLabel;
    return info;
}

} // namespace base
