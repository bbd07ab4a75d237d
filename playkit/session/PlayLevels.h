// Works out the four video levels of a play window. Pure functions.
#pragma once

#include "stream/VideoLevel.h"

#include <optional>
#include <string>
#include <vector>

namespace playkit {

inline constexpr std::size_t kLevelCount = 4;

// One picture quality that the service offers for a device.
struct QualityEntry {
    std::string pictureQualityCode;
    std::string pictureQualityName;
    int bitRate = 0;
    int frameRate = 0;
    int resolutionWidth = 0;
    int resolutionHeight = 0;

    void Fields(auto& field) {
        field("pictureQualityCode", pictureQualityCode);
        field("pictureQualityName", pictureQualityName);
        field("bitRate", bitRate);
        field("frameRate", frameRate);
        field("resolutionWidth", resolutionWidth);
        field("resolutionHeight", resolutionHeight);
    }
};

using QualityList = std::vector<QualityEntry>;

// The service's settings for devices that have no quality list.
struct VideoRates {
    int controlMaxFps = 20;
    int controlMaxFpsMaxSpeed = 5;
    std::vector<int> h265BitRates; // kbit/s; used only when there are four.
    std::vector<int> h264BitRates;
};

// A device's quality list, even an unusable one, takes the place of the rates.
std::vector<VideoLevel> PlayLevels(int padGrade, const std::optional<QualityList>& qualities, const VideoRates& rates);

} // namespace playkit
