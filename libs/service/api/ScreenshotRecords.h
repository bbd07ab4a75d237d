// The record in which the service tells where a picture of a device's screen can be fetched. No Win32, no stores;
// any thread.
#pragma once

#include <string>

struct PadScreenshotInfo {
    // Milliseconds until it is worth asking again.
    int screenFrequency = 3000;
    std::string padCode;
    std::string screenshotImgUrl;

    void Fields(auto& field) {
        field("screenFrequency", screenFrequency);
        field("padCode", padCode);
        field("screenshotImgUrl", screenshotImgUrl);
    }
};
