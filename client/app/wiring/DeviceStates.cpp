// The marks of abnormal devices, and the windows that replace devices.

#include "devicestate/DeviceStates.h"
#include "main/MainFeatures.h"
#include "wiring/Feature.h"

const app::Feature kDeviceStates({.wire = [] {
    MainFeatures::instance().deviceStates = [](HWND mainWindow) { return std::make_unique<DeviceStates>(mainWindow); };
}});
