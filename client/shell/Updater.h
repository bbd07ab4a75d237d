// Decides whether a version is newer than this client, and hands over to the updater program. UI thread.
#pragma once

#include <string>
#include <string_view>

// Compares up to three dot-separated numbers; one that is missing or unreadable counts as 0, as do those after it.
bool IsNewerVersion(std::string_view offered, std::string_view installed);
// Than the running client.
bool IsNewerVersion(std::string_view offered);

// True when the updater runs: the caller then ends the program. Otherwise everything is as it was before.
// The updater is told of `packageUrl` only when that is an https address.
[[nodiscard]] bool StartUpdater(const std::string& packageUrl = {});
