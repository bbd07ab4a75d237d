/*
 * Adds a strike-through line to the kit's label, painted after the text so that it lies on top.
 */
#include "controls/Labels.h"

bool CLabelExUI::SetAttribute(std::string_view name, std::string_view value) {
    static constexpr ui::Attribute<CLabelExUI> kAttributes[] = {{"deleteline", ui::Set<&CLabelExUI::SetDeleteLine>}};
    return ui::Apply(kAttributes, *this, name, value) || CLabelUI::SetAttribute(name, value);
}

void CLabelExUI::DoPaint(ui::Canvas& canvas) {
    CLabelUI::DoPaint(canvas);
    if (!m_struck)
        return;
    const RECT& pos = GetPos();
    // Three fifths down: 12 pixels below the top of a label 20 high.
    const RECT line = ui::RectAt(pos.left, pos.top + ui::Height(pos) * 3 / 5, ui::Width(pos), GetDPI().ScaleLine(1));
    canvas.Fill(line, ui::WithAlpha(CurrentTextColor(), 0xFF));
}
