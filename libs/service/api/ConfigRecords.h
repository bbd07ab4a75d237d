// The record of one value of remote configuration. No Win32, no stores; any thread.
#pragma once

#include <string>

struct ConfigItem {
    std::string configCode;
    std::string configValue;

    void Fields(auto& field) {
        field("configCode", configCode);
        field("configValue", configValue);
    }
};
