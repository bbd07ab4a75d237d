// The requests for remote configuration. Every value that they bring is in CfgDtMgr by the time the reply arrives.
#pragma once

#include "service/Request.h"
#include "service/api/ConfigRecords.h"

namespace api {

// Codes that the service does not know are missing from the reply.
Request<std::vector<ConfigItem>> RequestConfigs(const std::vector<std::string>& codes);
Request<ConfigItem> RequestConfigValue(const std::string& code);

// What the login page and the main window ask for when they open.
Request<std::vector<ConfigItem>> RequestLoginConfigs();
Request<std::vector<ConfigItem>> RequestClientConfigs();
Request<ConfigItem> RequestP2pStreamModeConfig();
Request<ConfigItem> RequestAcceleratorSwitchConfig();
Request<ConfigItem> RequestExpireRemindConfig();

} // namespace api
