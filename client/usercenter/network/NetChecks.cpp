#include "usercenter/network/NetChecks.h"

#include "base/AppSettings.h"
#include "base/Text.h"

namespace {

constexpr uint16_t kHttpPort = 80;
constexpr uint16_t kHttpsPort = 443;
constexpr int kHighestPort = 65535;

} // namespace

std::variant<TestHost, std::string> ParseTestUrl(const std::string& url) {
    struct Scheme {
        std::string_view prefix;
        uint16_t port;
    };
    constexpr Scheme kSchemes[] = {{"http://", kHttpPort}, {"https://", kHttpsPort}};
    const Scheme* scheme = nullptr;
    for (const Scheme& known : kSchemes) {
        if (url.starts_with(known.prefix))
            scheme = &known;
    }
    if (!scheme)
        return std::string("should start with http:// or https://");
    TestHost target{url.substr(scheme->prefix.size()), scheme->port};
    if (const size_t colon = target.host.find(':'); colon != std::string::npos) {
        const std::string portText = target.host.substr(colon + 1);
        const std::optional<int> port = base::ParseNumber<int>(portText);
        if (!port || std::to_string(*port) != portText)
            return std::string("there is empty character before or after the port number");
        if (*port < 1 || *port > kHighestPort)
            return std::string("port number is wrong");
        target.host.resize(colon);
        target.port = static_cast<uint16_t>(*port);
    }
    if (target.host.find_first_not_of(' ') == std::string::npos)
        return std::string("host is empty");
    return target;
}

std::vector<std::string> DiagnosisUrls() {
    const base::AppSettings& settings = base::AppSettings::instance();
    std::vector<std::string> urls = settings.Get().netTestHosts;
    if (urls.empty())
        urls.push_back(settings.Server().test);
    std::erase(urls, std::string());
    return urls;
}

std::string PingSummary(int sent, int received) {
    const int lost = sent - received;
    return base::Format("Tcping统计信息:\n   数据包: 已发送 = %d , 已接受 = %d , 丢失 = %d (%d%%失败率).\n", sent,
                        received, lost, sent > 0 ? lost * 100 / sent : 0);
}
