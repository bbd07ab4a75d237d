// What the installer left for the client: the uninstall entry and the program's flags. Any thread.
#pragma once

#include <string>

namespace util::regedit {

struct InstallChannel {
    std::string id;
    std::string name;
};

// Empty when the product was not installed.
std::string GetInstallLocation();
// The distribution channel; read once.
const InstallChannel& GetInstallChannel();

// The global "System.ini" decides, then the registry; "0" when neither says.
std::string GetInstallWay();
void ResetInstallWay();
// True once after an installation that marked "System.ini".
bool ConsumeIniInstallWay();
// The flag's text; "-1" when it is missing.
std::string IsNewClient();

} // namespace util::regedit
