#include "shell/Updater.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/Path.h"
#include "base/ProgramMutex.h"
#include "base/Version.h"

#include <windows.h>

#include <shellapi.h>

#include <array>

namespace {

using VersionNumbers = std::array<int, 3>;

// ShellExecuteW's results up to this one are error codes.
constexpr INT_PTR kLastShellError = 32;

VersionNumbers ParseVersion(std::string_view text) {
    VersionNumbers numbers{};
    for (int& number : numbers) {
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        text.remove_prefix(stop - text.data());
        if (error != std::errc{} || !text.starts_with('.'))
            break;
        text.remove_prefix(1);
    }
    return numbers;
}

// The updater runs from the temporary folder while it replaces ours, and looks for its TLS libraries there.
void CopyUpdaterLibraries() {
    std::error_code ignored;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(ignored);
    if (temporary.empty())
        return;
    for (const char* name : {"libeay32.dll", "ssleay32.dll"})
        CopyFileW(U2W(util::Path::GetProgramDir() + name).c_str(), (temporary / name).c_str(), FALSE);
}

std::string UpdaterArguments(const std::string& packageUrl) {
    std::string arguments = "Client " + std::to_string(GetCurrentProcessId());
    if (base::IsWebUrl(packageUrl) && base::ToLower(packageUrl).starts_with("https:"))
        arguments += " " + base::QuoteArgument(packageUrl) + " TessarunePro";
    else if (!packageUrl.empty())
        TS_LOG_ERROR("the update's address is not https and is not passed on");
    return arguments;
}

} // namespace

bool IsNewerVersion(std::string_view offered, std::string_view installed) {
    return ParseVersion(offered) > ParseVersion(installed);
}

bool IsNewerVersion(std::string_view offered) {
    return IsNewerVersion(offered, base::kVersion);
}

bool StartUpdater(const std::string& packageUrl) {
    const std::string updater = util::Path::GetUpdateExePath();
    if (updater.empty())
        return false;

    CopyUpdaterLibraries();
    ReleaseClientMutex();
    // Through the shell, which asks for the rights that the updater's manifest demands.
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", U2W(updater).c_str(), U2W(UpdaterArguments(packageUrl)).c_str(), nullptr, SW_SHOW));
    if (result > kLastShellError)
        return true;

    TS_LOG_ERROR("the updater did not start (%d)", static_cast<int>(result));
    CreateClientMutex();
    return false;
}
