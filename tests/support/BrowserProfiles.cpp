/*
 * Waits until the embedded browser's processes are gone and then searches the files of its
 * profiles for given texts, byte by byte. The search sees each file as it stands when read, so
 * BrowsersEnd comes first: a running browser could still write a text afterwards.
 */
#include "support/BrowserProfiles.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "support/Processes.h"
#include "support/Wait.h"

#include <algorithm>
#include <filesystem>

namespace test {

std::string BrowserProfiles() {
    return base::ProgramFolder() + "tempCef";
}

bool BrowsersEnd() {
    // The host's browser names its profile by the host's path, which is the Windows one on drive Z.
    std::string profiles = BrowserProfiles().substr(2);
    std::ranges::replace(profiles, '\\', '/');
    return WaitFor([&] { return HostProcesses({"--user-data-dir=" + profiles}).empty(); });
}

std::vector<std::string> ProfileFilesHolding(const std::vector<std::string>& texts) {
    std::vector<std::string> needles;
    for (const std::string& text : texts) {
        const std::wstring wide = U2W(text);
        needles.push_back(text);
        // Its bytes in UTF-16, two to a character, so "ab" is also sought as 61 00 62 00. An empty
        // text would match every entry, folders included.
        needles.emplace_back(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
    }
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& file : std::filesystem::recursive_directory_iterator(base::FsPath(BrowserProfiles()), error)) {
        const std::string path = W2U(file.path().wstring());
        const std::string bytes = file.is_regular_file(error) ? base::ReadFileBytes(path).value_or("") : "";
        if (std::ranges::any_of(needles,
                                [&](const std::string& needle) { return bytes.find(needle) != std::string::npos; }))
            found.push_back(path);
    }
    return found;
}

} // namespace test
