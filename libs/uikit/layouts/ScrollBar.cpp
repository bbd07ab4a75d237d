#include "uikit/layouts/ScrollBar.h"

#include "uikit/layouts/Distribute.h"
#include "uikit/render/Canvas.h"

namespace ui {
namespace {

constexpr int kTrackWidth = 10;
constexpr int kMargin = 2;
constexpr int kThinThumb = 4;
constexpr int kThickThumb = 7;
constexpr int kShortestThumb = 28;

} // namespace

void ScrollBar::SetExtent(int view, int content) {
    m_view = std::max(view, 0);
    m_range = std::max(content - m_view, 0);
    SetPosition(m_position);
}

bool ScrollBar::SetPosition(int position) {
    position = std::clamp(position, 0, m_range);
    return std::exchange(m_position, position) != position;
}

RECT ScrollBar::Track(const RECT& frame, CDPI dpi) const {
    if (m_range == 0)
        return {};
    const int width = dpi.Scale(kTrackWidth);
    const int margin = dpi.Scale(kMargin);
    return m_vertical ? RECT{frame.right - width, frame.top + margin, frame.right, frame.bottom - margin}
                      : RECT{frame.left + margin, frame.bottom - width, frame.right - margin, frame.bottom};
}

RECT ScrollBar::ThumbRect(const RECT& frame, CDPI dpi) const {
    const RECT track = Track(frame, dpi);
    const auto [offset, length] =
        ThumbOf(m_vertical ? Height(track) : Width(track), dpi.Scale(kShortestThumb), m_view, m_range, m_position);
    const int thickness = dpi.Scale(IsActive() ? kThickThumb : kThinThumb);
    const int back = thickness + dpi.Scale(kMargin);
    return m_vertical ? RectAt(track.right - back, track.top + offset, thickness, length)
                      : RectAt(track.left + offset, track.bottom - back, length, thickness);
}

std::optional<int> ScrollBar::HandleMouse(const TEventUI& event, const RECT& frame, CDPI dpi) {
    const RECT track = Track(frame, dpi);
    const RECT thumb = ThumbRect(frame, dpi);
    const int along = m_vertical ? event.point.y - track.top : event.point.x - track.left;
    const int thumbStart = m_vertical ? thumb.top - track.top : thumb.left - track.left;
    const int thumbLength = m_vertical ? Height(thumb) : Width(thumb);

    if (event.IsPress() && Contains(track, event.point)) {
        if (along < thumbStart || along >= thumbStart + thumbLength)
            return m_position + (along < thumbStart ? -m_view : m_view);
        m_grab = along - thumbStart;
        return m_position;
    }
    if (event.type == EventType::MouseMove || event.type == EventType::MouseLeave) {
        m_hot = event.type == EventType::MouseMove && Contains(track, event.point);
        const int travel = (m_vertical ? Height(track) : Width(track)) - thumbLength;
        if (m_grab && event.type == EventType::MouseMove && travel > 0)
            return MulDiv(along - *m_grab, m_range, travel);
    } else if (m_grab && (event.type == EventType::ButtonUp || event.type == EventType::CaptureLost)) {
        m_grab.reset();
        return m_position;
    }
    return std::nullopt;
}

void ScrollBar::Paint(Canvas& canvas, const RECT& frame) const {
    if (m_range == 0)
        return;
    const Color color = IsActive() ? WithAlpha(m_color, std::min(AlphaOf(m_color) * 2, 255u)) : m_color;
    canvas.Fill(ThumbRect(frame, canvas.GetDPI()), color, CornerRadii::All(canvas.GetDPI().Scale(kThickThumb)));
}

} // namespace ui
