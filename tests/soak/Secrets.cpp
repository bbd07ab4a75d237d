#include "soak/Secrets.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Process.h"
#include "base/Text.h"
#include "support/BrowserProfiles.h"
#include "support/Processes.h"
#include "support/Simulator.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>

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

// Each secret, with its bytes as UTF-8 and as UTF-16, as Windows writes it.
using Needles = std::vector<std::pair<std::string, std::string>>;

Needles NeedlesOf(const std::vector<std::string>& passwords, const std::set<std::string>& handedOut,
                  const std::vector<std::string>& typed) {
    std::vector<std::string> secrets = passwords;
    secrets.insert(secrets.end(), handedOut.begin(), handedOut.end());
    secrets.insert(secrets.end(), typed.begin(), typed.end());
    Needles needles;
    for (const std::string& secret : secrets) {
        needles.emplace_back(secret, secret);
        const std::wstring wide = U2W(secret);
        needles.emplace_back(secret, std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2));
    }
    return needles;
}

// A secret as the output names it: whole, it would put the secret into the soak's log, which is searched too.
std::string Masked(const std::string& secret) {
    return base::Format("%s… (%zu bytes)", secret.substr(0, std::min<size_t>(secret.size() / 4, 6)).c_str(),
                        secret.size());
}

// Prints each secret that the text holds; false when it holds one.
bool NoneIn(const Needles& needles, const std::string& text, const std::string& where) {
    bool none = true;
    for (const auto& [secret, bytes] : needles) {
        if (text.find(bytes) != std::string::npos) {
            std::printf("SECRET '%s' in %s\n", Masked(secret).c_str(), where.c_str());
            none = false;
        }
    }
    return none;
}

// How many requests of the last call the simulator still holds: its oldest go first, so those that are left lead
// its list now. None when it has forgotten all of them.
size_t StillHeld(const std::vector<size_t>& before, const std::vector<size_t>& now) {
    for (size_t gone = 0; gone < before.size(); ++gone) {
        const size_t left = before.size() - gone;
        if (left <= now.size() && std::equal(before.begin() + static_cast<ptrdiff_t>(gone), before.end(), now.begin()))
            return left;
    }
    return 0;
}

uint64_t Whole(DWORD high, DWORD low) {
    return (uint64_t{high} << 32) | low;
}

} // namespace

// The records that each account keeps of its transfers, which live only as long as their transfer.
std::vector<std::string> TransferRecords() {
    std::vector<std::string> files;
    const std::string data = base::ProgramFolder() + "tessarunedata\\";
    std::error_code error;
    for (const auto& user : std::filesystem::directory_iterator(base::FsPath(data), error)) {
        if (!user.is_directory(error))
            continue;
        const std::string folder = W2U(user.path().wstring()) + "\\";
        for (const char* records : {"upload\\", "download\\"}) {
            for (const std::string& name : base::ListFiles(folder + records))
                files.push_back(folder + records + name);
        }
        if (base::FileExists(folder + "disk_list.txt"))
            files.push_back(folder + "disk_list.txt");
    }
    return files;
}

void Seen::Take(const test::Simulator& simulator, const std::vector<std::string>& passwords,
                const std::vector<std::string>& typed, const std::function<void(const Json::Value&)>& observe) {
    // The requests before the secrets, since a secret that a report holds was handed out before the report came.
    const Json::Value requests = simulator.Get("/sim/requests");
    for (const Json::Value& secret : simulator.Get("/sim/secrets"))
        m_secrets.insert(secret.asString());

    std::vector<size_t> keys;
    keys.reserve(requests.size());
    for (const Json::Value& request : requests)
        keys.push_back(std::hash<std::string>()(base::WriteJson(request)));
    const size_t held = StillHeld(m_lastRequests, keys);
    if (!m_lastRequests.empty() && held == 0) {
        std::printf("the simulator has forgotten requests before they were searched\n");
        m_lost = true;
    }
    m_lastRequests = std::move(keys);

    // A command line goes with its process, so those that run now are searched each time.
    const Needles needles = NeedlesOf(passwords, m_secrets, typed);
    for (const auto& [pid, line] : test::HostCommandLines()) {
        ++m_commandLines;
        m_found |= !NoneIn(needles, line, "the command line of the host's process " + pid);
    }
    for (const std::string& record : TransferRecords()) {
        ++m_records;
        m_found |= !NoneIn(needles, base::ReadFileBytes(record).value_or(""), record);
    }
    LookIntoProfiles(needles);
    for (auto index = static_cast<Json::ArrayIndex>(held); index < requests.size(); ++index) {
        observe(requests[index]);
        const std::string path = requests[index]["path"].asString();
        const auto route =
            std::ranges::find_if(kRoutes, [&](const Route& known) { return path.ends_with(known.path); });
        if (route == kRoutes.end())
            continue;
        ++m_searched[static_cast<size_t>(route - kRoutes.begin())];
        m_found |= !NoneIn(needles, base::WriteJson(requests[index]["params"]), "the report " + path);
    }
}

void Seen::LookIntoProfiles(const Needles& needles) {
    std::error_code error;
    std::filesystem::recursive_directory_iterator entry(
        base::FsPath(test::BrowserProfiles()), std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        WIN32_FILE_ATTRIBUTE_DATA attributes{};
        std::error_code kindError;
        if (!entry->is_regular_file(kindError) ||
            !GetFileAttributesExW(entry->path().c_str(), GetFileExInfoStandard, &attributes))
            continue;
        const std::pair state{
            Whole(attributes.ftLastWriteTime.dwHighDateTime, attributes.ftLastWriteTime.dwLowDateTime),
            Whole(attributes.nFileSizeHigh, attributes.nFileSizeLow)};
        // A file that the browser writes again is searched again.
        auto& searched = m_profileFiles[entry->path().wstring()];
        if (searched == state)
            continue;
        searched = state;
        ++m_profileLooks;
        const std::string path = W2U(entry->path().wstring());
        m_found |= !NoneIn(needles, base::ReadFileBytes(path).value_or(""), path);
    }
}

std::string Seen::Searched() const {
    std::vector<std::string> counts{base::Format("%zu command lines", m_commandLines),
                                    base::Format("%zu looks at transfer records", m_records),
                                    base::Format("%zu looks at files of the browser's profiles", m_profileLooks)};
    for (size_t kind = 0; kind < kRoutes.size(); ++kind)
        counts.push_back(base::Format("%zu %s", m_searched[kind], kRoutes[kind].what));
    return base::Join(counts, " and ");
}

bool LeavesNoSecret(const std::vector<std::string>& passwords, const Seen& seen, const std::vector<std::string>& typed,
                    const FILETIME& since, const std::string& passedOver) {
    const Needles needles = NeedlesOf(passwords, seen.Secrets(), typed);
    bool clean = !seen.Found();
    const auto look = [&](const std::string& where, const std::string& text) {
        clean = NoneIn(needles, text, where) && clean;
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
                if (W2U(entry->path().wstring()) + "\\" != passedOver && IsFirstVisit(entry->path(), visited))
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
    // What the programs wrote on their error output, which the soak's log keeps.
    if (const std::string log = base::EnvironmentVariable("TESSARUNE_SOAK_LOG"); !log.empty())
        look("the soak's log", base::ReadFileBytes(log).value_or(""));
    std::printf("looked for %zu secrets (%zu handed out, %zu typed) in %zu files, %s: %s\n",
                passwords.size() + seen.Secrets().size() + typed.size(), seen.Secrets().size(), typed.size(), files,
                seen.Searched().c_str(), clean ? "none found" : "FOUND");
    if (unread > 0)
        std::printf("%zu folders could not be read in full\n", unread);
    if (seen.Lost())
        std::printf("not every report was searched: the simulator forgot some before they were taken\n");
    return clean && !seen.Lost();
}

} // namespace soak
