// Keeps stored secrets readable by this Windows account only (DPAPI). Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

std::optional<std::string> ProtectData(std::string_view plain);
// Nothing for bytes that are damaged or were protected by another account.
std::optional<std::string> UnprotectData(std::string_view sealed);

} // namespace base
