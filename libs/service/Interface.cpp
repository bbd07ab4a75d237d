#include "service/Interface.h"

#include "base/AppSettings.h"
#include "base/Guarded.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/Version.h"

#include <algorithm>

namespace util::Interface {
namespace {

struct BaseRow {
    ServiceBase base;
    const char* name;
    std::string base::ServerEnvironment::*address;
};

constexpr BaseRow kBases[] = {
    {ServiceBase::Api, "api", &base::ServerEnvironment::api},
    {ServiceBase::Screen, "screen", &base::ServerEnvironment::screen},
    {ServiceBase::Pay, "pay", &base::ServerEnvironment::pay},
    {ServiceBase::Web, "web", &base::ServerEnvironment::web},
    {ServiceBase::Site, "site", &base::ServerEnvironment::site},
};

const BaseRow& RowOf(ServiceBase base) {
    return *std::ranges::find(kBases, base, &BaseRow::base);
}

struct Domains {
    DomainRule rule;
    std::map<ServiceBase, DomainFailOver> failOvers;

    DomainFailOver& Of(ServiceBase base) {
        const BaseRow& row = RowOf(base);
        const std::string configured = base::AppSettings::instance().Server().*row.address;
        const auto known = failOvers.find(base);
        if (known != failOvers.end() && known->second.Addresses().front() == configured)
            return known->second;
        return failOvers.insert_or_assign(base, DomainFailOver(configured, rule.domains[row.name], rule.threshold))
            .first->second;
    }
};

base::Guarded<Domains> g_domains;

// "https://host:port". Whatever else stands before the path stays in it, so "https://good@evil" matches nothing.
std::string OriginOf(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
    const size_t scheme = url.find(kSchemeEnd);
    if (scheme == url.npos)
        return {};
    return base::ToLower(url.substr(0, url.find_first_of("/?#", scheme + kSchemeEnd.size())));
}

} // namespace

std::string GetVersion() {
    return base::kVersion;
}

std::string GetVersionCode() {
    return base::kVersionCode;
}

int GetEnvironment() {
    return base::AppSettings::instance().GetEnvironment();
}

void SetEnvironment(int index) {
    if (base::AppSettings::instance().SetEnvironment(index))
        SetDomainRule({});
}

std::string GetBaseUrl(ServiceBase base) {
    return g_domains.Lock()->Of(base).Current();
}

const char* GetBaseName(ServiceBase base) {
    return RowOf(base).name;
}

bool IsServiceLink(std::string_view url) {
    const std::string origin = OriginOf(url);
    auto domains = g_domains.Lock();
    return !origin.empty() && std::ranges::any_of(kBases, [&](const BaseRow& row) {
        return std::ranges::count(domains->Of(row.base).Addresses(), origin, OriginOf) > 0;
    });
}

void SetDomainRule(DomainRule rule) {
    g_domains.Exchange({std::move(rule)});
}

void OnRequestDone(ServiceBase base, const std::string& address, bool answered) {
    auto domains = g_domains.Lock();
    DomainFailOver& failOver = domains->Of(base);
    const std::string before = failOver.Current();
    failOver.OnRequestDone(address, answered);
    if (failOver.Current() != before)
        TS_LOG_WARNING("the %s base fails over to %s", GetBaseName(base), failOver.Current().c_str());
}

} // namespace util::Interface
