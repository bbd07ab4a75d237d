#include "soak/Secrets.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Process.h"
#include "support/Simulator.h"

#include <cstdio>
#include <filesystem>
#include <set>

namespace soak {
namespace {

// A profile's folders may lead to the host's home, which holds the profile again: each folder is walked once, and
// none that is a link.
bool IsFirstVisit(const std::filesystem::path& folder, std::set<std::pair<DWORD, uint64_t>>& visited) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    const HANDLE handle = CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    const uint64_t index = (uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    return known && visited.emplace(information.dwVolumeSerialNumber, index).second;
}

} // namespace

void KeepWhatTheSimulatorSaw(const test::Simulator& simulator, Seen& seen) {
    for (const Json::Value& secret : simulator.Get("/sim/secrets"))
        seen.secrets.push_back(secret.asString());
    for (const Json::Value& request : simulator.Get("/sim/requests")) {
        const std::string path = request["path"].asString();
        if (path.find("report") != std::string::npos || path.find("metric") != std::string::npos)
            seen.reports.emplace_back(path, base::WriteJson(request["params"]));
    }
}

bool LeavesNoSecret(const std::vector<std::string>& passwords, const Seen& seen, const std::vector<std::string>& typed,
                    const FILETIME& since) {
    std::vector<std::string> secrets = passwords;
    secrets.insert(secrets.end(), seen.secrets.begin(), seen.secrets.end());
    const size_t handedOut = secrets.size() - passwords.size();
    secrets.insert(secrets.end(), typed.begin(), typed.end());
    // Wide text too, as Windows writes it.
    std::vector<std::pair<std::string, std::string>> needles;
    for (const std::string& secret : secrets) {
        needles.emplace_back(secret, secret);
        const std::wstring wide = U2W(secret);
        needles.emplace_back(secret, std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2));
    }
    bool clean = true;
    const auto look = [&](const std::string& where, const std::string& text) {
        for (const auto& [secret, bytes] : needles) {
            if (text.find(bytes) != std::string::npos) {
                std::printf("SECRET '%s' in %s\n", secret.c_str(), where.c_str());
                clean = false;
            }
        }
    };

    // Every file written since the start, here and in the places that programs keep their data.
    size_t files = 0;
    std::vector<std::string> roots{base::ProgramFolder()};
    for (const char* variable : {"TEMP", "APPDATA", "LOCALAPPDATA"}) {
        if (const std::string folder = base::EnvironmentVariable(variable); !folder.empty())
            roots.push_back(folder);
    }
    // A folder that cannot be read is told and passed over, rather than ending the search of the rest.
    size_t unread = 0;
    std::set<std::pair<DWORD, uint64_t>> visited;
    std::vector<std::filesystem::path> folders;
    for (const std::string& root : roots)
        folders.push_back(base::FsPath(root));
    while (!folders.empty()) {
        const std::filesystem::path folder = std::move(folders.back());
        folders.pop_back();
        std::error_code error;
        std::filesystem::directory_iterator entry(folder, std::filesystem::directory_options::skip_permission_denied,
                                                  error);
        for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            std::error_code kindError;
            if (entry->is_directory(kindError)) {
                if (IsFirstVisit(entry->path(), visited))
                    folders.push_back(entry->path());
                continue;
            }
            if (!entry->is_regular_file(kindError))
                continue;
            WIN32_FILE_ATTRIBUTE_DATA attributes{};
            if (!GetFileAttributesExW(entry->path().c_str(), GetFileExInfoStandard, &attributes) ||
                CompareFileTime(&attributes.ftLastWriteTime, &since) < 0)
                continue;
            ++files;
            const std::string path = W2U(entry->path().wstring());
            look(path, base::ReadFileBytes(path).value_or(""));
        }
        if (error) {
            ++unread;
            std::printf("could not read all of %s: %s\n", W2U(folder.wstring()).c_str(), error.message().c_str());
        }
    }
    // What the client reported to the service.
    for (const auto& [path, params] : seen.reports)
        look("the report " + path, params);
    // What the programs wrote on their error output, which the soak's log keeps.
    if (const std::string log = base::EnvironmentVariable("TESSARUNE_SOAK_LOG"); !log.empty())
        look("the soak's log", base::ReadFileBytes(log).value_or(""));
    std::printf("looked for %zu secrets (%zu handed out, %zu typed) in %zu files and %zu reports: %s\n", secrets.size(),
                handedOut, typed.size(), files, seen.reports.size(), clean ? "none found" : "FOUND");
    if (unread > 0)
        std::printf("%zu folders could not be read in full\n", unread);
    return clean;
}

} // namespace soak
