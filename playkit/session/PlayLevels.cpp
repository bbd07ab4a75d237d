#include "session/PlayLevels.h"

#include "player/VideoQualityProvider.h"

#include <algorithm>

namespace playkit {
namespace {

void ApplyQualities(const QualityList& qualities, std::vector<VideoLevel>& levels) {
    // Any other code stands for the last level.
    constexpr std::string_view kCodes[] = {"HD", "SD", "FAST"};
    for (const QualityEntry& quality : qualities) {
        VideoLevel& level = levels[std::ranges::find(kCodes, quality.pictureQualityCode) - std::begin(kCodes)];
        level.width = quality.resolutionWidth;
        level.height = quality.resolutionHeight;
        level.frameRate = level.minFrameRate = quality.frameRate;
        level.bitRate = quality.bitRate;
    }
}

void ApplyRates(const VideoRates& rates, std::vector<VideoLevel>& levels) {
    const bool h265 = rates.h265BitRates.size() == kLevelCount;
    const std::vector<int>& bitRates = h265 ? rates.h265BitRates : rates.h264BitRates;
    for (std::size_t index = 0; index < kLevelCount; ++index) {
        VideoLevel& level = levels[index];
        if (h265)
            level.codec = wire::VideoCodec::H265;
        if (bitRates.size() == kLevelCount)
            level.bitRate = bitRates[index];
        level.frameRate = index + 1 < kLevelCount ? rates.controlMaxFps : rates.controlMaxFpsMaxSpeed;
    }
}

} // namespace

std::vector<VideoLevel> PlayLevels(int padGrade, const std::optional<QualityList>& qualities, const VideoRates& rates) {
    const CVideoQualityProvider defaults(padGrade, CVideoQualityProvider::Mode::Full);
    std::vector<VideoLevel> levels(defaults.GetLevels().begin(), defaults.GetLevels().end());
    if (!qualities)
        ApplyRates(rates, levels);
    else if (qualities->size() == kLevelCount)
        ApplyQualities(*qualities, levels);
    return levels;
}

} // namespace playkit
