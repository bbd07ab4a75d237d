// The addresses of the service's web pages for the logged-in user, and that user's small settings. Any thread.
#pragma once

#include "service/ServiceWire.h"

#include <string>

namespace CommonDataHelper {

// Each is empty when its base is not configured.
std::string GetCashierUrl();
std::string GetSpeedPageUrl();
std::string GetKefuUrl();

// Adds the parameters to the link's query, before any fragment.
std::string AppendQuery(const std::string& link, const ServiceParams& params);
// Adds "msg", which tells a page who the user is, and then `extra`; any link that is not the service's own is returned
// as it is. The link goes to the user's browser on its command line, which every program can read, so it carries no
// session and no token.
std::string AppendH5Msg(const std::string& link, const ServiceParams& extra = {});

// Section "System Settings" of the user's "System.ini". Nothing is kept while nobody is logged in.
std::string GetSystemSetting(const std::string& key);
void SetSystemSetting(const std::string& key, const std::string& value);

enum class ViewMode { List = 0, Tiles = 1 };
// Tiles until the user has chosen.
ViewMode GetViewMode();
void SetViewMode(ViewMode mode);

// The free speed-up package is offered once a week.
bool IsSpeedPackageTimeDue();

} // namespace CommonDataHelper
