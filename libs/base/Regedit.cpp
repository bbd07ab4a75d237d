#include "base/Regedit.h"

#include "base/Log.h"
#include "base/Registry.h"
#include "base/UserSettings.h"

namespace util::regedit {
namespace {

// Where the entry lies depends on whether the installer was a 32-bit or a 64-bit program.
constexpr const char* kUninstallKeys[] = {
    R"(SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Tessarune)",
    R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Tessarune)",
};
constexpr char kFlagsKey[] = R"(SOFTWARE\TessarunePlayer)";
constexpr char kInstallWay[] = "InstallWay";

std::string UninstallValue(const char* name, const char* fallback) {
    for (const char* key : kUninstallKeys) {
        std::string value = base::RegistryKey::Open(HKEY_LOCAL_MACHINE, key).ReadString(name).value_or("");
        if (!value.empty())
            return value;
    }
    return fallback;
}

std::string Flag(const char* name, const char* fallback) {
    const auto flags = base::RegistryKey::Open(HKEY_CURRENT_USER, kFlagsKey);
    if (const auto number = flags.ReadDword(name))
        return std::to_string(*number);
    return flags.ReadString(name).value_or(fallback);
}

} // namespace

std::string GetInstallLocation() {
    std::string location = UninstallValue("InstallLocation", "");
    if (location.empty())
        TS_LOG_DEBUG("regedit is empty");
    return location;
}

const InstallChannel& GetInstallChannel() {
    static const InstallChannel channel{UninstallValue("ChannelId", "official"),
                                        UninstallValue("ChannelName", "official")};
    return channel;
}

std::string GetInstallWay() {
    const std::string way = prefs::Get(prefs::kInstallWay);
    return way.empty() ? Flag(kInstallWay, "0") : way;
}

void ResetInstallWay() {
    base::RegistryKey::Create(HKEY_CURRENT_USER, kFlagsKey).WriteString(kInstallWay, "0");
}

bool ConsumeIniInstallWay() {
    return prefs::Get(prefs::kInstallWay) == "1" && prefs::Set(prefs::kInstallWay, "0");
}

std::string IsNewClient() {
    return Flag("isNewClient", "-1");
}

} // namespace util::regedit
