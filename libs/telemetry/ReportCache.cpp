#include "telemetry/ReportCache.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Path.h"

#include <map>

namespace telemetry {

std::string StoreInCache(const std::string& name, const Json::Value& body) {
    const std::string folder = util::Path::GetReportCachePath();
    std::string path = folder + name + ".json";
    if (folder.empty() || !base::WriteFileSafe(path, base::WriteJson(body))) {
        TS_LOG_ERROR("the report cache cannot be written");
        return {};
    }
    const std::vector<std::string> files = ListCache();
    for (std::size_t i = 0; i + kMaxCacheFiles < files.size(); ++i) {
        if (files[i] != path) // file times are coarse, and the clock may have been set back
            base::RemoveFile(files[i]);
    }
    return path;
}

std::vector<std::string> ListCache() {
    const std::string folder = util::Path::GetReportCachePath();
    std::multimap<std::filesystem::file_time_type, std::string> byAge;
    for (const std::string& name : base::ListFiles(folder)) {
        if (std::error_code ignored; name.ends_with(".json"))
            byAge.emplace(std::filesystem::last_write_time(base::FsPath(folder + name), ignored), folder + name);
    }
    std::vector<std::string> files;
    for (auto& [time, path] : byAge)
        files.push_back(std::move(path));
    return files;
}

} // namespace telemetry
