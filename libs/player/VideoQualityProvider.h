// The video levels that a player offers to the streaming layer. Built, adjusted and read on one thread.
#pragma once

#include "stream/VideoLevel.h"

#include <span>
#include <string>
#include <vector>

// How the service wants a device's preview to be streamed. A rate or interval that is not positive counts as not given.
struct CaptureSettings {
    int frameRate = 0;
    int keyFrameInterval = 0;
    std::string level; // Decimal, from 1.
};

class CVideoQualityProvider {
public:
    enum class Mode {
        Full,    // Four levels at the device's own size, for play windows and previews.
        Follower // Two small, slow levels for the devices that follow in group control.
    };

    // `grade` is the device's `padGrade`; one grade has a taller screen.
    CVideoQualityProvider(int grade, Mode mode);

    // Null when there is no level at `index` (from 0).
    const VideoLevel* GetLevel(std::size_t index) const;
    std::span<const VideoLevel> GetLevels() const { return m_levels; }

    // Sets the bit rates (kbit/s) of the two follower levels; does nothing to the four full ones.
    void ChangeBitrate(int max, int min, bool h265);

    // Applies the settings to the level that they name; false when there is no such level. The level keeps its own
    // frame rate and key-frame interval where the settings give none. `captureBitRates` is the service's list for the
    // four levels, and is ignored unless it holds four.
    bool SetCaptureLevel(const CaptureSettings& settings, std::span<const int> captureBitRates);

private:
    void AdjustForGrade(int grade);

    std::vector<VideoLevel> m_levels;
};
