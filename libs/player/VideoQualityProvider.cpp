#include "player/VideoQualityProvider.h"

#include "base/Log.h"

namespace {

constexpr int kTallGrade = 15;

constexpr VideoLevel kFullLevels[] = {
    {.width = 720, .height = 1280, .frameRate = 20, .minFrameRate = 15, .bitRate = 4096, .number = 1},
    {.width = 720, .height = 1280, .frameRate = 20, .minFrameRate = 15, .bitRate = 2048, .number = 2},
    {.width = 720, .height = 1280, .frameRate = 20, .minFrameRate = 15, .bitRate = 1024, .number = 3},
    {.width = 720, .height = 1280, .frameRate = 5, .minFrameRate = 5, .bitRate = 512, .number = 4},
};

constexpr VideoLevel kFollowerLevels[] = {
    {.width = 288, .height = 512, .frameRate = 3, .minFrameRate = 3, .bitRate = 512, .resolutionMode = 4, .number = 4},
    {.width = 144, .height = 256, .frameRate = 3, .minFrameRate = 3, .bitRate = 128, .resolutionMode = 6, .number = 4},
};

} // namespace

CVideoQualityProvider::CVideoQualityProvider(int grade, Mode mode) {
    if (mode == Mode::Follower)
        m_levels.assign(std::begin(kFollowerLevels), std::end(kFollowerLevels));
    else
        m_levels.assign(std::begin(kFullLevels), std::end(kFullLevels));
    AdjustForGrade(grade);
}

// From 16:9 to 20:9.
void CVideoQualityProvider::AdjustForGrade(int grade) {
    if (grade != kTallGrade)
        return;
    for (VideoLevel& level : m_levels)
        level.height = level.height * 20 / 16;
}

const VideoLevel* CVideoQualityProvider::GetLevel(std::size_t index) const {
    return index < m_levels.size() ? &m_levels[index] : nullptr;
}

void CVideoQualityProvider::ChangeBitrate(int max, int min, bool h265) {
    if (m_levels.size() != std::size(kFollowerLevels)) {
        TS_LOG_ERROR("WrapperList is error ,WrapperList size : %d \n", static_cast<int>(m_levels.size()));
        return;
    }
    m_levels.front().bitRate = max;
    m_levels.back().bitRate = min;
    if (h265)
        m_levels.front().codec = m_levels.back().codec = wire::VideoCodec::H265;
}

bool CVideoQualityProvider::SetCaptureLevel(const CaptureSettings& settings, std::span<const int> captureBitRates) {
    const int number = base::ParseNumber(settings.level).value_or(0);
    if (number < 1 || number > std::ssize(m_levels)) {
        TS_LOG_ERROR("resolution is error ,level is : %d \n", number);
        return false;
    }
    const std::size_t index = number - 1;
    VideoLevel& level = m_levels[index];
    // A stream without a frame rate is refused, and one without a key-frame interval never repeats its key frame.
    if (settings.frameRate > 0)
        level.frameRate = level.minFrameRate = settings.frameRate;
    if (settings.keyFrameInterval > 0)
        level.keyFrameInterval = settings.keyFrameInterval;
    level.resolutionMode = number;
    level.bitRate =
        captureBitRates.size() == std::size(kFullLevels) ? captureBitRates[index] : kFullLevels[index].bitRate;
    return true;
}
