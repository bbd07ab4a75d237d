// Whether Windows starts the client at logon, as the common page shows and switches it. Any thread.
#pragma once

#include <string>

namespace settings {

bool IsAutoStartOn();
// What to tell the user when the registry did not take the change; empty when it did.
std::string SwitchAutoStart(bool on);

} // namespace settings
