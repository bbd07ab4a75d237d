#include "base/FileManager.h"

#include "base/Encoding.h"
#include "base/Files.h"

#include <windows.h>

#include <shellapi.h>

namespace base {

bool OpenFolder(const std::string& folder) {
    // The backslash keeps the shell from preferring a program of the same name.
    const std::wstring path = U2W(folder.ends_with('\\') ? folder : folder + '\\');
    SHELLEXECUTEINFOW request{.cbSize = sizeof request, .lpVerb = L"open", .lpFile = path.c_str(), .nShow = SW_SHOW};
    return FolderExists(folder) && ShellExecuteExW(&request);
}

} // namespace base
