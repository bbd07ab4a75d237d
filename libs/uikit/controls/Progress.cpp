/*
 * Draws a track filled in proportion to a value, and lets a thumb on it be dragged. The value is
 * stored as given and clamped on reading. The slider narrows TrackRect, which the base's painting
 * and the slider's own mouse handling share, so fill, thumb and pointer agree. During a drag
 * DragTo sets the value through the base class, since the slider's SetValue is then closed.
 */
#include "uikit/controls/Progress.h"

#include "uikit/render/Canvas.h"

namespace ui {
namespace {

int PartOf(int length, float fraction) {
    return static_cast<int>(std::lround(static_cast<float>(length) * fraction));
}

} // namespace

bool CProgressUI::SetAttribute(std::string_view name, std::string_view value) {
    using Self = CProgressUI;
    static constexpr Attribute<Self> kAttributes[] = {
        {"min", Set<&Self::m_min>},
        {"max", Set<&Self::m_max>},
        {"value", Set<&Self::m_value>},
        {"forecolor", Set<&Self::m_foreColor>},
        {"foreimage", Set<&Self::m_foreImage>},
        {"trackcolor", Set<&Self::m_trackColor>},
        {"trackheight", Set<&Self::m_trackHeight>},
    };
    Invalidate();
    return Apply(kAttributes, *this, name, value) || CLabelUI::SetAttribute(name, value);
}

float CProgressUI::GetFraction() const {
    // An empty or inverted range gives 0 and is never divided by. With 10 to 30, a value of 15
    // gives 5 / 20 = 0.25.
    return m_max > m_min ? static_cast<float>(GetValue() - m_min) / static_cast<float>(m_max - m_min) : 0;
}

RECT CProgressUI::TrackRect() const {
    return m_trackHeight > 0 ? CenteredIn(GetPos(), {Width(GetPos()), Scale(m_trackHeight)}) : GetPos();
}

void CProgressUI::PaintContent(Canvas& canvas) {
    PaintForeColor(canvas);
    CLabelUI::PaintContent(canvas);
}

void CProgressUI::PaintForeColor(Canvas& canvas) {
    const RECT track = TrackRect();
    const CornerRadii radii = GetScaledRadii().Largest() > 0 ? GetScaledRadii() : CornerRadii::All(Height(track));
    canvas.Fill(track, m_trackColor, radii);
    // The fill is drawn for the whole track and cut by this clip: on a track of 200 at 0.25, the
    // first 50 pixels of a full-width image show, not a squeezed image.
    const Canvas::Clip filled(canvas, RectAt(track.left, track.top, PartOf(Width(track), GetFraction()), Height(track)),
                              radii);
    if (m_foreImage)
        canvas.DrawImage(m_foreImage->spec, track);
    else
        canvas.Fill(track, IsEnabled() ? m_foreColor : kFaintInk, radii);
}

CSliderUI::CSliderUI() {
    SetTabStop(true);
    SetCursor(Cursor::Hand);
    SetTrackHeight(4);
}

bool CSliderUI::SetAttribute(std::string_view name, std::string_view value) {
    static constexpr Attribute<CSliderUI> kAttributes[] = {
        {"step", Set<&CSliderUI::m_step>},
        {"thumbsize", Set<&CSliderUI::m_thumbSize>},
        {"thumbcolor", Set<&CSliderUI::m_thumbColor>},
    };
    return Apply(kAttributes, *this, name, value) || CProgressUI::SetAttribute(name, value);
}

void CSliderUI::SetValue(int value) {
    if (!m_dragging)
        CProgressUI::SetValue(value);
}

RECT CSliderUI::TrackRect() const {
    // Half a thumb, rounded up, is left free at either end so that it stays inside: 7 for a scaled
    // size of 14, 8 for 15.
    const int half = (Scale(m_thumbSize) + 1) / 2;
    return Deflate(CProgressUI::TrackRect(), {half, 0, half, 0});
}

void CSliderUI::DragTo(int x) {
    const RECT track = TrackRect();
    const int step = std::max(m_step, 1);
    // MulDiv rounds to the nearest step. On a track of 200 for 0 to 100 with step 5, 53 pixels
    // give 5.3, so 5 steps and a value of 25; 56 pixels give 6 and 30.
    const int steps = MulDiv(x - track.left, GetMaxValue() - GetMinValue(), std::max(Width(track), 1) * step);
    const int former = GetValue();
    CProgressUI::SetValue(GetMinValue() + steps * step);
    // Compared after clamping, so dragging on beyond an end sends nothing more.
    if (GetValue() != former)
        SendNotify(NotifyType::ValueChanging, GetValue());
}

void CSliderUI::DoEvent(const TEventUI& event) {
    const bool arrow = event.type == EventType::KeyDown && (event.key == VK_LEFT || event.key == VK_RIGHT);
    if ((event.IsPress() && IsEnabled()) || (event.type == EventType::MouseMove && m_dragging)) {
        m_dragging = true;
        DragTo(event.point.x);
    } else if (m_dragging && (event.type == EventType::ButtonUp || event.type == EventType::CaptureLost)) {
        // Cleared before the notification, so that SetValue works again for its handler.
        m_dragging = false;
        SendNotify(NotifyType::ValueChanged, GetValue());
    } else if (arrow && IsEnabled()) {
        // Counts from the clamped value, so keys pressed at an end do not pile up.
        SetValue(GetValue() + (event.key == VK_LEFT ? -m_step : m_step));
        SendNotify(NotifyType::ValueChanged, GetValue());
    } else {
        CProgressUI::DoEvent(event);
    }
}

void CSliderUI::PaintContent(Canvas& canvas) {
    CProgressUI::PaintContent(canvas);
    const RECT track = TrackRect();
    const int x = track.left + PartOf(Width(track), GetFraction());
    const int size = Scale(m_thumbSize);
    const RECT thumb = CenteredIn({x, track.top, x, track.bottom}, {size, size});
    canvas.FillDisc(thumb, IsEnabled() ? GetForeColor() : kFaintInk);
    canvas.FillDisc(Deflate(thumb, Margins(Scale(GetStateFlags().focused ? 4 : 2))), m_thumbColor);
}

} // namespace ui
