#include "cefbridge/engine/BrowserProcess.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/OutsideInput.h"
#include "base/Text.h"
#include "base/Threads.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace engine {
namespace {

constexpr int kMostProfiles = 16;
constexpr char kClaimName[] = "host.lock";
constexpr std::chrono::seconds kStartLimit{60};
constexpr std::chrono::milliseconds kPollPeriod{25};

constexpr std::array kSwitches{
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--remote-debugging-port=0",
    // Pages hand over logins and sessions: the profile keeps no copy of what they answered.
    "--disk-cache-size=1",
};

// Null on Windows itself.
auto WineUnixName() {
    using Function = char*(CDECL*)(const wchar_t*);
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
}

void FreeFromProcessHeap(char* memory) {
    HeapFree(GetProcessHeap(), 0, memory);
}

// A browser of Wine's host knows no drive letters.
std::string PathFor(const std::string& program, const std::string& path) {
    if (!program.starts_with('/') || !WineUnixName())
        return path;
    const base::Owned<char, FreeFromProcessHeap> name(WineUnixName()(U2W(path).c_str()));
    return name ? name.get() : path;
}

// Set by the browser that has started.
bool g_browserOfHost = false;

bool IsLocalPath(const std::string& url) {
    return url.size() > 3 && std::isalpha(static_cast<unsigned char>(url[0])) && url[1] == ':' &&
           (url[2] == '\\' || url[2] == '/');
}

std::string FileUrlOf(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return (path.starts_with('/') ? "file://" : "file:///") + base::UrlEncode(path, base::UrlPart::Path);
}

std::string ProfileFolder(const std::string& dataFolder, int number) {
    return dataFolder + "\\CefLocalStorage" + (number == 1 ? "" : std::to_string(number));
}

std::string PortFile(const std::string& profile) {
    return profile + "\\DevToolsActivePort";
}

// Null while another host has the profile.
base::UniqueHandle Claim(const std::string& profile) {
    base::EnsureFolder(profile);
    return base::AdoptFile(CreateFileW(U2W(profile + "\\" + kClaimName).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
}

// What an earlier browser left there, also one that ended without closing. Pages keep what they store for one run, so
// nothing in it is wanted again. The host's claim stays, and so do the browser's own locks, by which it finds a
// browser of its that still runs there.
void ClearProfile(const std::string& profile) {
    std::vector<std::filesystem::path> left;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(base::FsPath(profile), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = W2U(entry->path().filename().wstring());
        if (name != kClaimName && !name.starts_with("Singleton"))
            left.push_back(entry->path());
    }
    for (const auto& path : left)
        std::filesystem::remove_all(path, error);
}

void CloseBrowserOf(const std::string& profile) {
    if (const auto link = DevToolsLink::Connect(PortFile(profile)))
        link->CloseBrowser();
    base::RemoveFile(PortFile(profile));
}

std::unique_ptr<DevToolsLink> AwaitPort(const std::string& portFile, const base::Process& process,
                                        const std::stop_token& stop) {
    // Wine has no handle for a program of its host. Only the port can end that one, so a stop must wait for it too.
    const bool inGroup = process.Handle() != nullptr;
    const auto end = std::chrono::steady_clock::now() + kStartLimit;
    while (std::chrono::steady_clock::now() < end) {
        if (auto link = DevToolsLink::Connect(portFile))
            return link;
        // A launcher may hand over to another process and end with 0.
        if (inGroup && (stop.stop_requested() || process.Wait({}).value_or(0) != 0))
            break;
        base::SleepFor({}, kPollPeriod);
    }
    return nullptr;
}

} // namespace

std::string BrowserAddress(const std::string& url) {
    if (!IsLocalPath(url))
        return url;
    return FileUrlOf(g_browserOfHost ? PathFor("/", url) : url);
}

std::string OriginOf(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
    const size_t schemeEnd = url.find(kSchemeEnd);
    const std::string scheme = base::ToLower(url.substr(0, schemeEnd));
    if (IsLocalPath(std::string(url)) || (schemeEnd != url.npos && scheme == "file"))
        return "file://";
    if (schemeEnd == url.npos || (scheme != "http" && scheme != "https"))
        return {};
    std::string_view authority = url.substr(schemeEnd + kSchemeEnd.size());
    authority = authority.substr(0, authority.find_first_of("/?#\\"));
    // Whoever is named before "@" is no part of the origin.
    std::string_view host = authority.substr(authority.rfind('@') + 1);
    if (const std::string_view usualPort = scheme == "http" ? ":80" : ":443"; host.ends_with(usualPort))
        host.remove_suffix(usualPort.size());
    return host.empty() ? std::string() : scheme + "://" + base::ToLower(host);
}

std::optional<std::string> FindBrowser(const std::string& named) {
    std::vector<std::string> candidates;
    for (const char* program :
         {R"(\Microsoft\Edge\Application\msedge.exe)", R"(\Google\Chrome\Application\chrome.exe)"}) {
        for (const char* variable : {"ProgramFiles(x86)", "ProgramFiles", "LOCALAPPDATA"}) {
            if (const std::string folder = base::EnvironmentVariable(variable); !folder.empty())
                candidates.push_back(folder + program);
        }
    }
    if (WineUnixName())
        candidates.emplace_back("/usr/bin/chromium");
    if (!named.empty())
        candidates = {named};
    const auto found = std::ranges::find_if(candidates, base::FileExists);
    return found == candidates.end() ? std::nullopt : std::optional(*found);
}

std::unique_ptr<BrowserProcess> BrowserProcess::Start(const BrowserCommand& command, const std::string& dataFolder,
                                                      const std::stop_token& stop) {
    auto browser = std::make_unique<BrowserProcess>();
    std::string profile;
    for (int number = 1; number <= kMostProfiles && !browser->m_claim; ++number) {
        profile = ProfileFolder(dataFolder, number);
        browser->m_claim = Claim(profile);
    }
    if (!browser->m_claim)
        return nullptr;
    CloseBrowserOf(profile);
    ClearProfile(profile);

    std::vector<std::string> arguments(kSwitches.begin(), kSwitches.end());
    arguments.push_back("--user-data-dir=" + PathFor(command.program, profile));
    arguments.insert(arguments.end(), command.arguments.begin(), command.arguments.end());
    // In place of the start page, which would go to the network.
    arguments.emplace_back("about:blank");
    const auto process = base::StartProcess(command.program, arguments, &browser->m_group);
    g_browserOfHost = command.program.starts_with('/') && WineUnixName();
    if (!process)
        return nullptr;
    browser->m_portFile = PortFile(profile);
    browser->m_link = AwaitPort(browser->m_portFile, *process, stop);
    if (!browser->m_link)
        return nullptr;
    // The service's page addresses carry the session, and its pages keep logins in cookies and storage. The profile's
    // own context would write them into its history, its record of open tabs and its databases, where they outlive
    // the run and survive a crash; a context made over the connection is off the record. One for all pages, so that
    // they share their cookies. It ends with the connection, and with it whatever the pages left in memory.
    const Json::Value context =
        browser->m_link->Call("Target.createBrowserContext", base::JsonObject({{"disposeOnDetach", true}}));
    browser->m_context = base::JsonField<std::string>(context, "browserContextId");
    // A page is better not shown than shown on the record.
    return browser->m_context.empty() ? nullptr : std::move(browser);
}

void BrowserProcess::CloseAbandoned(const std::string& dataFolder) {
    for (int number = 1; number <= kMostProfiles; ++number) {
        const std::string profile = ProfileFolder(dataFolder, number);
        if (const auto claim = base::FileExists(PortFile(profile)) ? Claim(profile) : nullptr)
            CloseBrowserOf(profile);
    }
}

BrowserProcess::~BrowserProcess() {
    if (!m_link)
        return;
    m_link->CloseBrowser();
    base::RemoveFile(m_portFile);
}

} // namespace engine
