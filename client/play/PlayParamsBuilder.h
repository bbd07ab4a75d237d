// Puts together what a play window is told at its start. The first two functions are pure; the others read the
// stores, on the UI thread.
#pragma once

#include "base/DeviceEndpoints.h"
#include "channel/PlayParams.h"
#include "service/PadInfo.h"
#include "service/UserInfo.h"

class CfgDtMgr;

// What the caller wants of the window.
struct PlayOptions {
    // Opened to record a macro.
    bool recording = false;
    bool macroMode = false;
    // When the user asked, in milliseconds since 1970; 0 for a device switch.
    int64_t startTime = 0;
    bool syncMode = false;
    int uType = 0;
};

struct PlayContext {
    UserInfo user;
    DeviceEndpoints endpoints;
    std::string qualityStrategy;
    int64_t mainWnd = 0;
    std::string previousDeviceKey;
    std::string nextDeviceKey;
};

channel::PlayParams BuildPlayParams(const PadInfo& pad, const PlayOptions& options, const PlayContext& context,
                                    const CfgDtMgr& config);
// How to reach the device, as JSON.
std::string BuildConnectInfo(const PadInfo& pad, const DeviceEndpoints& endpoints);

channel::PlayParams GetPlayParams(const PadInfo& pad, const PlayOptions& options);
// Empty for a device that is not in the store.
std::string GetConnectInfoJson(int padId);
