// "Settings.json" beside the program: where the service is and what differs between installations (docs/settings.md).
// Read on first use; any thread.
#pragma once

#include "base/Guarded.h"
#include "base/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

inline constexpr int kDefaultEnvironment = 3;
inline constexpr int kLastEnvironment = 10;
inline constexpr char kSettingsFileName[] = "Settings.json";

// One deployment of the service. Bases have no trailing slash; whatever the file leaves out is empty.
struct ServerEnvironment {
    std::string api{};
    std::string screen{};
    std::string pay{};
    std::string web{};
    std::string site{};
    std::string report{};
    std::string metric{};
    std::string test{};
    std::string storage{};
    std::string redirectOrigin{};
    std::string caFile{};     // a full path once read
    std::string signingKey{}; // PEM text
    std::vector<std::string> keyTable{};

    void Fields(auto& field) {
        field("api", api);
        field("screen", screen);
        field("pay", pay);
        field("web", web);
        field("site", site);
        field("report", report);
        field("metric", metric);
        field("test", test);
        field("storage", storage);
        field("redirectOrigin", redirectOrigin);
        field("caFile", caFile);
        field("signingKey", signingKey);
        field("keyTable", keyTable);
    }
};

struct Settings {
    int environment = kDefaultEnvironment;
    std::map<std::string, ServerEnvironment> environments{}; // by the index in decimal
    std::string browserPath{};
    std::vector<std::string> browserArguments{};
    std::string mapTileUrl{};
    // The group-control help document; the settings offer no help without it.
    std::string syncHelpUrl{};
    // The hosts that the network diagnosis tries, as "https://host[:port]"; without them, the test base.
    std::vector<std::string> netTestHosts{};
    // The service's pages on an outside microblog and forum.
    std::string weiboPage{};
    std::string forumPage{};

    void Fields(auto& field) {
        field("environment", environment);
        field("environments", environments);
        field("browserPath", browserPath);
        field("browserArguments", browserArguments);
        field("mapTileUrl", mapTileUrl);
        field("syncHelpUrl", syncHelpUrl);
        field("netTestHosts", netTestHosts);
        field("weiboPage", weiboPage);
        field("forumPage", forumPage);
    }
};

// Nothing unless the text is a JSON object. A relative CA file is looked for in `folder`, which ends in a backslash.
std::optional<Settings> ParseSettings(std::string_view text, const std::string& folder);
std::string FormatSettings(const Settings& settings);

class AppSettings : public vokt::singleton<AppSettings> {
public:
    AppSettings();

    Settings Get() const;
    // The selected environment.
    ServerEnvironment Server() const;

    int GetEnvironment() const;
    // For this run only; false for an index outside 0 to 10.
    bool SetEnvironment(int index);

    // Reads the file again, which also returns to the environment that it names.
    void Reload();

private:
    Guarded<Settings> m_settings;
};

} // namespace base
