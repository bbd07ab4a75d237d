// A page's loads as the browser tells them: its messages on the DevTools connection, one a line, read as the bridge
// reads them and handed to the watcher of the tab's loads. The tab's main frame is "F1" and its own session "S1";
// any other session is an inner frame's. What the watcher tells must hold together: a load ends with the address
// that it started with, the blank first document starts none, and a frame is sent to an error page only for an
// address that was no error page, in markup of the page's own that the address cannot add to.
#include "Check.h"
#include "base/BinaryText.h"
#include "cefbridge/engine/LoadWatcher.h"
#include "cefbridge/engine/PageEvents.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kMainFrame = "F1";
constexpr std::string_view kMainSession = "S1";

class Recorder : public engine::PageListener {
public:
    void OnLoadStart(const std::string& url) override {
        FUZZ_CHECK(m_started || url != "about:blank");
        m_started = url;
    }

    void OnLoadEnd(int /*status*/, const std::string& url) override { FUZZ_CHECK(m_started && *m_started == url); }

    void OnLoadError(int code, const std::string& /*url*/, const std::string& /*text*/) override {
        FUZZ_CHECK(code < 0);
    }

private:
    std::optional<std::string> m_started;
};

// The page as the browser gets it from the address, whose query escapes leave letters and digits alone.
std::string PageOf(std::string_view url) {
    constexpr std::string_view kPrefix = "data:text/html;base64,";
    FUZZ_CHECK(url.starts_with(kPrefix));
    url.remove_prefix(kPrefix.size());
    std::string base64;
    for (size_t i = 0; i < url.size(); ++i) {
        if (url[i] != '%') {
            FUZZ_CHECK(std::isalnum(static_cast<unsigned char>(url[i])));
            base64 += url[i];
            continue;
        }
        FUZZ_CHECK(i + 2 < url.size());
        const auto byte = base::FromHex(url.substr(i + 1, 2));
        FUZZ_CHECK(byte);
        base64 += *byte;
        i += 2;
    }
    const auto page = CommonUtil::Base64Decode(base64);
    FUZZ_CHECK(page);
    return *page;
}

void CheckErrorPage(const std::string& /*frame*/, const std::string& url) {
    const std::string page = PageOf(url);
    // The page names no character set. Control characters of the address may stay: they make no markup.
    FUZZ_CHECK(std::ranges::all_of(page, [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // <html><body bgcolor="white"><h2> and their ends.
    FUZZ_CHECK(std::ranges::count(page, '<') == 6 && std::ranges::count(page, '>') == 6);
    FUZZ_CHECK(std::ranges::count(page, '"') == 2);
    constexpr std::string_view kFailed = "Failed to load URL ";
    const size_t failed = page.find(kFailed);
    FUZZ_CHECK(failed != std::string::npos);
    FUZZ_CHECK(!std::string_view(page).substr(failed + kFailed.size()).starts_with("data:"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view lines(reinterpret_cast<const char*>(data), size);
    Recorder recorder;
    engine::LoadWatcher watcher(recorder, std::string(kMainFrame), CheckErrorPage);
    while (!lines.empty()) {
        const size_t end = std::min(lines.find('\n'), lines.size());
        const engine::DevToolsMessage message = engine::ReadDevToolsMessage(lines.substr(0, end));
        lines.remove_prefix(std::min(end + 1, lines.size()));
        if (message.method.empty())
            continue;
        watcher.OnEvent(message.method, message.params, message.session == kMainSession);
        FUZZ_CHECK(!watcher.IsReady() || watcher.HasDocument());
        FUZZ_CHECK(!watcher.WebUrl().starts_with("data:"));
    }
    return 0;
}
