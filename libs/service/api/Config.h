// The requests for remote configuration. Every value that they bring is in CfgDtMgr by the time the reply arrives.
#pragma once

#include "service/Request.h"

struct ConfigItem {
    std::string configCode;
    std::string configValue;

    void Fields(auto& field) {
        field("configCode", configCode);
        field("configValue", configValue);
    }
};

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
