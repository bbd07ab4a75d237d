// Reads the firmware's description of the computer. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace base {

// The system's UUID and the main board's serial number, as far as the SMBIOS structure table holds them.
std::string ReadBoardIdentity(std::string_view table);

} // namespace base
