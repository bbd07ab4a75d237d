#include "base/AppSettings.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"

namespace base {
namespace {

bool IsEnvironment(int index) {
    return index >= 0 && index <= kLastEnvironment;
}

void Normalize(ServerEnvironment& server, const std::string& folder) {
    for (std::string* url : {&server.api, &server.screen, &server.pay, &server.web, &server.site, &server.report,
                             &server.metric, &server.test, &server.storage, &server.redirectOrigin})
        url->erase(url->find_last_not_of('/') + 1);
    if (!server.caFile.empty() && !FsPath(server.caFile).has_root_path())
        server.caFile.insert(0, folder);
}

Settings ReadSettings() {
    const std::string folder = ProgramFolder();
    const std::optional<std::string> text = ReadTextFile(folder + kSettingsFileName);
    std::optional<Settings> settings = text ? ParseSettings(*text, folder) : std::nullopt;
    if (!settings)
        TS_LOG_ERROR("%s%s is %s", folder.c_str(), kSettingsFileName, text ? "damaged" : "missing");
    return std::move(settings).value_or(Settings());
}

} // namespace

std::optional<Settings> ParseSettings(std::string_view text, const std::string& folder) {
    // The file is written by hand, and its example explains itself in comments.
    std::optional<Settings> settings = ParseJsonAs<Settings>(text, JsonSyntax::WithComments);
    if (!settings)
        return std::nullopt;
    if (!IsEnvironment(settings->environment))
        settings->environment = kDefaultEnvironment;
    for (auto& [index, server] : settings->environments)
        Normalize(server, folder);
    return settings;
}

std::string FormatSettings(const Settings& settings) {
    return ToJson(settings).toStyledString();
}

AppSettings::AppSettings() : m_settings(ReadSettings()) {}

Settings AppSettings::Get() const {
    return m_settings.Snapshot();
}

ServerEnvironment AppSettings::Server() const {
    const auto settings = m_settings.Lock();
    const auto found = settings->environments.find(std::to_string(settings->environment));
    return found != settings->environments.end() ? found->second : ServerEnvironment();
}

int AppSettings::GetEnvironment() const {
    return m_settings.Lock()->environment;
}

bool AppSettings::SetEnvironment(int index) {
    if (!IsEnvironment(index))
        return false;
    m_settings.Lock()->environment = index;
    return true;
}

void AppSettings::Reload() {
    m_settings.Exchange(ReadSettings());
}

} // namespace base
