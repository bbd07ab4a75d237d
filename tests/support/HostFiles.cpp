/*
 * Reads the host's files and folders through the Windows file functions, and finds the browser's
 * notes of opened links beside the Wine prefix.
 */
#include "support/HostFiles.h"

#include "base/Encoding.h"
#include "base/Handles.h"

#include <sstream>

namespace test {

std::string ReadHostFile(const std::string& path) {
    const base::UniqueHandle file = base::AdoptFile(
        CreateFileW(U2W(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    std::string text;
    char chunk[4096];
    DWORD read = 0;
    // Ends when a read brings no bytes. A read that fails midway ends it too, and the text so far
    // is returned.
    while (file && ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr) && read > 0)
        text.append(chunk, read);
    return text;
}

std::vector<std::string> ListHostFolder(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW(U2W(folder + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        // This also drops "." and "..", which a search lists among a folder's entries.
        if (entry.cFileName[0] != L'.')
            names.push_back(W2U(entry.cFileName));
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}

std::vector<std::string> OpenedLinks() {
    wchar_t prefix[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
    // A value that does not fit makes the call return the size it needs, which is above MAX_PATH,
    // instead of the length copied.
    if (length == 0 || length >= MAX_PATH)
        return {};
    // The prefix is the desktop's folder's "prefix"; the host's root is Wine's drive Z.
    std::istringstream lines(ReadHostFile("Z:" + W2U(prefix) + "/../opened-links"));
    std::vector<std::string> links;
    for (std::string line; std::getline(lines, line);)
        links.push_back(line);
    return links;
}

} // namespace test
