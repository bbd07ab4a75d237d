// Whether Windows starts the client at logon, as the common page shows and switches it. Any thread.
#pragma once

namespace settings {

bool IsAutoStartOn();
// False when the registry did not take the change.
bool SwitchAutoStart(bool on);

} // namespace settings
