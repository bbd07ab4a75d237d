// Chooses the video level of one stream: the user's, or one that follows the network's delay. No locking.
#pragma once

#include "stream/VideoLevel.h"

#include <span>

namespace stream {

class QualityControl {
public:
    // Each is false, and changes nothing, for values that a device could not be asked for.
    bool SetFallback(const VideoLevel& video);
    bool SetLevels(std::span<const VideoLevel> levels);
    bool SetLevel(int level);

    void SetAutomatic(bool automatic) { m_automatic = automatic; }
    void NoteDelay(int milliseconds);

    // From 1.
    int Level() const { return m_level; }
    bool HasVideo() const { return !m_levels.empty() || m_fallback.width > 0; }
    wire::VideoRequest Request() const;

private:
    const VideoLevel& Current() const { return m_levels.empty() ? m_fallback : m_levels[m_level - 1]; }

    VideoLevel m_fallback;
    std::vector<VideoLevel> m_levels;
    int m_level = 1;
    bool m_automatic = false;
    // Delay reports in a row: counted up while they are good, down while they are bad.
    int m_trend = 0;
};

} // namespace stream
