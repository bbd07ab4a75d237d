#include "stream/QualityControl.h"

#include "stream/wire/Codec.h"

#include <algorithm>

namespace stream {
namespace {

// Quick to give way and slow to come back, so that the picture does not keep changing.
constexpr int kBadReportsToStepDown = 2;
constexpr int kGoodReportsToStepUp = 8;

wire::VideoRequest RequestFor(const VideoLevel& video) {
    return {.codec = video.codec,
            .width = video.width,
            .height = video.height,
            .frameRate = video.frameRate,
            .bitRate = video.bitRate,
            .keyFrameInterval = video.keyFrameInterval};
}

bool IsUsable(const VideoLevel& video) {
    return wire::InRange(RequestFor(video));
}

} // namespace

bool QualityControl::SetFallback(const VideoLevel& video) {
    if (!IsUsable(video))
        return false;
    m_fallback = video;
    return true;
}

bool QualityControl::SetLevels(std::span<const VideoLevel> levels) {
    if (levels.empty() || !std::ranges::all_of(levels, IsUsable))
        return false;
    m_levels.assign(levels.begin(), levels.end());
    m_level = std::min(m_level, static_cast<int>(levels.size()));
    return true;
}

bool QualityControl::SetLevel(int level) {
    if (level < 0 || level > std::ssize(m_levels))
        return false;
    m_level = std::max(level, 1);
    m_trend = 0;
    return true;
}

void QualityControl::NoteDelay(int milliseconds) {
    if (!m_automatic || m_levels.empty())
        return;
    if (milliseconds > Current().maxDelayMs)
        m_trend = std::min(m_trend, 0) - 1;
    else
        m_trend = milliseconds < Current().minDelayMs ? std::max(m_trend, 0) + 1 : 0;

    if (m_trend == -kBadReportsToStepDown || m_trend == kGoodReportsToStepUp) {
        m_level = std::clamp(m_level + (m_trend < 0 ? 1 : -1), 1, static_cast<int>(m_levels.size()));
        m_trend = 0;
    }
}

wire::VideoRequest QualityControl::Request() const {
    wire::VideoRequest request = RequestFor(Current());
    request.level = m_level;
    request.automatic = m_automatic;
    return request;
}

} // namespace stream
