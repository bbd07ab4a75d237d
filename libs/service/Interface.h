// Who this client is to the service, and where the service is in the current environment. Any thread.
#pragma once

#include "service/DomainFailOver.h"
#include "service/Endpoint.h"

#include <string>
#include <string_view>

namespace util::Interface {

constexpr char kClientId[] = "100000001";
constexpr char kPlatform[] = "3";

// "4.12.027" and "4012027"
std::string GetVersion();
std::string GetVersionCode();

int GetEnvironment();
// 0 to 10. CServiceDataManage::FetchDomainRule should follow.
void SetEnvironment(int index);

// The address in use under the fail-over rule, without a closing slash. Both are empty when the base is not configured.
std::string GetBaseUrl(ServiceBase base);
// Its name in the settings file.
const char* GetBaseName(ServiceBase base);
// True when the link has the scheme, host and port of a configured base or of one of its spares.
bool IsServiceLink(std::string_view url);

// Every base starts again from its configured address.
void SetDomainRule(DomainRule rule);
// Counts towards the fail-over; `address` is what GetBaseUrl gave for that request.
void OnRequestDone(ServiceBase base, const std::string& address, bool answered);

} // namespace util::Interface
