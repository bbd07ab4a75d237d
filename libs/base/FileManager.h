// Shows the user a folder in the system's file manager. Any thread.
#pragma once

#include <string>

namespace base {

// Refuses anything but an existing folder, since the shell would run it.
bool OpenFolder(const std::string& folder);

} // namespace base
