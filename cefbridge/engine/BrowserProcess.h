// An installed browser, running headless on a profile that is this process's alone, with a browser context for the
// pages that keeps what they leave (history, open tabs, cookies, storage, cache) in memory only. The engine's thread.
#pragma once

#include "base/Process.h"
#include "cefbridge/engine/DevToolsLink.h"

#include <stop_token>

namespace engine {

struct BrowserCommand {
    std::string program;
    std::vector<std::string> arguments;
};

// A local file such as C:\\pages\\a.html as an address for the browser that runs; any other address as it is.
// The engine's thread.
std::string BrowserAddress(const std::string& url);

// The origin of a document from that address, as the browser writes it, such as "https://a.example:8443" or "file://"
// for a local file; empty for an address without one, such as "about:blank". Any thread.
std::string OriginOf(std::string_view url);

// The named program if it exists; without a name Edge or Chrome, and under Wine the host's Chromium. Any thread.
std::optional<std::string> FindBrowser(const std::string& named);

class BrowserProcess {
public:
    // Null when it does not come up.
    static std::unique_ptr<BrowserProcess> Start(const BrowserCommand& command, const std::string& dataFolder,
                                                 const std::stop_token& stop);
    // Closes the browsers whose hosts have ended without doing so.
    static void CloseAbandoned(const std::string& dataFolder);

    ~BrowserProcess();

    DevToolsLink& Link() const { return *m_link; }
    // The browser context in which every page opens.
    const std::string& Context() const { return m_context; }

private:
    // Open for as long as the profile is in use.
    base::UniqueHandle m_claim;
    std::string m_portFile;
    base::ProcessGroup m_group;
    std::unique_ptr<DevToolsLink> m_link;
    std::string m_context;
};

} // namespace engine
