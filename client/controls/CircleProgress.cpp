/*
 * Paints the progress ring from back to front: a full disc, a smaller white disc that leaves only
 * its rim, then the arc over that rim.
 */
#include "controls/CircleProgress.h"

namespace {

constexpr int kRingWidth = 2;
constexpr float kFullCircle = 360;

} // namespace

void CCircleProgressExUI::PaintForeColor(ui::Canvas& canvas) {
    const int diameter = std::min(ui::Width(GetPos()), ui::Height(GetPos()));
    const RECT disc = ui::CenteredIn(GetPos(), {diameter, diameter});
    const int ring = Scale(kRingWidth);

    canvas.FillDisc(disc, GetBkColor() ? GetBkColor() : GetTrackColor());
    canvas.FillDisc(ui::Deflate(disc, ui::Margins(ring)), ui::kWhite);
    // A fraction of 0.25 sweeps 90 degrees; zero draws no arc.
    if (GetFraction() > 0)
        canvas.DrawArc(disc, static_cast<float>(ring), 0, GetFraction() * kFullCircle, GetForeColor());
}
