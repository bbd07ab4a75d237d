// The addresses of the service's web pages for the logged-in user. Any thread.
#pragma once

#include "service/ServiceWire.h"

#include <string>

namespace CommonDataHelper {

// Each is empty when its base is not configured.
std::string GetCashierUrl();
std::string GetSpeedPageUrl();
std::string GetKefuUrl();
// The page that hands a payment form to the user's browser. Empty for an empty form.
std::string GetPayTransferUrl(const std::string& payInfo);
// Lets the service admit the user to customer service, then opens its page in the user's browser; nothing opens when
// the service refuses. Returns at once.
void OpenKeFu();

// Adds the parameters to the link's query, before any fragment.
std::string AppendQuery(const std::string& link, const ServiceParams& params);
// Adds "msg", which tells a page who the user is, and then `extra`; any link that is not the service's own is returned
// as it is. The link goes to the user's browser on its command line, which every program can read, so it carries no
// session and no token.
std::string AppendH5Msg(const std::string& link, const ServiceParams& extra = {});

// The free speed-up package is offered once a week.
bool IsSpeedPackageTimeDue();
void SetSpeedPackageTime();

} // namespace CommonDataHelper
