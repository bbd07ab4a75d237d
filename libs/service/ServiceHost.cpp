/*
 * Keeps one ServiceHost behind a guard; callers get their own copy.
 */
#include "service/ServiceHost.h"

#include "base/Guarded.h"

namespace {

base::Guarded<ServiceHost> g_host;

} // namespace

void SetServiceHost(ServiceHost host) {
    g_host.Exchange(std::move(host));
}

ServiceHost GetServiceHost() {
    return g_host.Snapshot();
}
