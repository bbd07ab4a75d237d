/*
 * Draws the key editor's markers and tells where their parts lie. State comes in through SetKey,
 * SetButtons and SetHover, which ask for a repaint, and PaintContent turns it into colours and
 * text. Painting and hit testing share their geometry: ButtonRect places a button both for drawing
 * and for ButtonAt, and CloseArea is where the cross is drawn, so a change to either moves the
 * picture and the area to click together. On both faces a clash takes precedence over editing in
 * the fill colour.
 */
#include "keymap/KeyMarkerControls.h"

#include "uikit/builder/ControlFactory.h"
#include "uikit/builder/StyleSheet.h"

#include <algorithm>

namespace playkit {
namespace {

constexpr ui::Color kConflict = 0xFFFF015B;
constexpr ui::Color kFace = 0xE6303240;
constexpr ui::Color kRing = 0x99FFFFFF;
constexpr ui::Color kWhite = 0xFFFFFFFF;
constexpr ui::Color kGrippable = 0x01000000;
constexpr int kCloseSize = 14; // unscaled

RECT Square(POINT centre, int half) {
    return {centre.x - half, centre.y - half, centre.x + half, centre.y + half};
}

POINT Centre(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void PaintClose(ui::Canvas& canvas, const RECT& area) {
    canvas.FillDisc(area, ui::NamedColor("accent"));
    const int inset = ui::Width(area) * 3 / 10;
    const float l = static_cast<float>(area.left + inset);
    const float t = static_cast<float>(area.top + inset);
    const float r = static_cast<float>(area.right - inset);
    const float b = static_cast<float>(area.bottom - inset);
    const float width = std::max(1.5f, ui::Width(area) / 9.0f);
    canvas.DrawPolyline({{l, t}, {r, b}}, width, kWhite);
    canvas.DrawPolyline({{l, b}, {r, t}}, width, kWhite);
}

} // namespace

void CVlaySingleExUI::SetKey(std::string name, bool editing, bool conflict) {
    m_name = std::move(name);
    m_editing = editing;
    m_conflict = conflict;
    Invalidate();
}

void CVlaySingleExUI::SetHover(bool hover) {
    // exchange stores the new state and returns the old one, so repeating the same state causes no
    // repaint.
    if (std::exchange(m_hover, hover) != hover)
        Invalidate();
}

// The top right corner, given whether or not the cross is showing. PaintContent draws it only
// under hover and outside editing, so this rectangle alone does not tell that the cross is
// visible.
RECT CVlaySingleExUI::CloseArea() const {
    const RECT& all = GetPos();
    const int size = GetManager()->GetDPI().Scale(kCloseSize);
    return {all.right - size, all.top, all.right, all.top + size};
}

void CVlaySingleExUI::PaintContent(ui::Canvas& canvas) {
    const RECT& all = GetPos();
    const int inset = GetManager()->GetDPI().Scale(3);
    const RECT disc{all.left + inset, all.top + inset, all.right - inset, all.bottom - inset};
    canvas.FillDisc(disc, m_conflict ? kConflict : m_editing ? kWhite : kFace);
    canvas.DrawArc(disc, static_cast<float>(GetManager()->GetDPI().Scale(m_editing || m_hover ? 2 : 1)), 0, 360,
                   m_editing ? ui::NamedColor("accent") : kRing);
    // Dark text goes only on the white face of editing. A clash keeps its own face colour even
    // while editing, and there the text stays white.
    const bool dark = m_editing && !m_conflict;
    const std::string text = m_editing && m_name.empty() ? "?" : m_name;
    // The length counts bytes, not characters: "F1" has two and gets the large font, "F10" has
    // three and gets the small one.
    canvas.DrawString(text, disc,
                      {ui::NamedFont(text.size() > 2 ? "small" : "largeBold"), dark ? ui::NamedColor("ink") : kWhite,
                       ui::Align::Center, ui::Align::Center});
    if (m_hover && !m_editing)
        PaintClose(canvas, CloseArea());
}

void CVlayCrossExUI::SetButtons(const std::array<Button, 4>& buttons) {
    m_buttons = buttons;
    Invalidate();
}

void CVlayCrossExUI::SetHover(bool hover) {
    if (std::exchange(m_hover, hover) != hover)
        Invalidate();
}

RECT CVlayCrossExUI::CloseArea() const {
    const RECT& all = GetPos();
    const int size = GetManager()->GetDPI().Scale(kCloseSize + 4);
    // On the ring, at its upper right.
    const int half = ui::Width(all) / 2;
    const POINT centre = Centre(all);
    // Seven tenths along both axes lands close to the circle: with a half width of 100 the offset
    // is 70 each way, about 99 from the centre.
    const int offset = half * 7 / 10;
    return Square({centre.x + offset, centre.y - offset}, size / 2);
}

RECT CVlayCrossExUI::ButtonRect(PadDirection shown) const {
    const RECT& all = GetPos();
    const POINT centre = Centre(all);
    const int half = ui::Width(all) / 2;
    const int reach = half * 6 / 10;
    // This is half a button's side, as Square expects. At a half width of 100 it is 23, so the
    // button is 46 pixels across with its centre 60 out, unless the scaled minimum of 12 is
    // larger.
    const int size = std::max(GetManager()->GetDPI().Scale(12), half * 24 / 102);
    switch (shown) {
    case PadDirection::Up:
        return Square({centre.x, centre.y - reach}, size);
    case PadDirection::Down:
        return Square({centre.x, centre.y + reach}, size);
    case PadDirection::Left:
        return Square({centre.x - reach, centre.y}, size);
    case PadDirection::Right:
        return Square({centre.x + reach, centre.y}, size);
    case PadDirection::None:
        break;
    }
    return {};
}

int CVlayCrossExUI::ButtonAt(POINT point) const {
    for (const Button& button : m_buttons) {
        RECT area = ButtonRect(button.shown);
        // A quarter more on each side makes a button easier to hit: 46 pixels across become 68.
        // Neighbours' enlarged squares can overlap at a corner, and there the first in the array
        // wins. A button shown as None has an empty rectangle, which contains no point.
        InflateRect(&area, ui::Width(area) / 4, ui::Height(area) / 4);
        if (PtInRect(&area, point))
            return button.letter;
    }
    return 0;
}

void CVlayCrossExUI::PaintContent(ui::Canvas& canvas) {
    const RECT& all = GetPos();
    const ui::CDPI dpi = GetManager()->GetDPI();
    const int half = ui::Width(all) / 2;
    const POINT centre = Centre(all);
    const bool conflict = std::ranges::any_of(m_buttons, [](const Button& button) { return button.conflict; });

    // Barely there, but enough for the pointer to find the whole square, and the edges by which it is sized.
    canvas.Fill(all, kGrippable);
    const RECT ring = Square(centre, half - dpi.Scale(2));
    canvas.FillDisc(ring, 0x80303240);
    if (m_hover) {
        const int grip = dpi.Scale(3);
        const int length = dpi.Scale(12);
        for (const RECT& edge : {RECT{all.left, centre.y - length, all.left + grip, centre.y + length},
                                 RECT{all.right - grip, centre.y - length, all.right, centre.y + length},
                                 RECT{centre.x - length, all.top, centre.x + length, all.top + grip},
                                 RECT{centre.x - length, all.bottom - grip, centre.x + length, all.bottom}})
            canvas.Fill(edge, kRing, ui::CornerRadii::All(grip));
    }
    canvas.DrawArc(ring, static_cast<float>(dpi.Scale(m_hover ? 3 : 2)), 0, 360,
                   conflict  ? kConflict
                   : m_hover ? ui::NamedColor("accent")
                             : kRing);
    canvas.FillDisc(Square(centre, half / 5), kRing);

    // Buttons are drawn after the ring and the centre disc because later drawing covers earlier;
    // the close cross comes last, on top of them all.
    for (const Button& button : m_buttons) {
        const RECT face = ButtonRect(button.shown);
        canvas.FillDisc(face, button.conflict ? kConflict : button.editing ? kWhite : kFace);
        if (button.editing)
            canvas.DrawArc(face, static_cast<float>(dpi.Scale(2)), 0, 360, ui::NamedColor("accent"));
        const std::string text = button.editing && button.name.empty() ? "?" : button.name;
        canvas.DrawString(text, face,
                          {ui::NamedFont(half < dpi.Scale(80) || text.size() > 2 ? "small" : "bodyBold"),
                           button.editing && !button.conflict ? ui::NamedColor("ink") : kWhite, ui::Align::Center,
                           ui::Align::Center});
    }
    if (m_hover)
        PaintClose(canvas, CloseArea());
}

// The registered names are the full class names and differ from what GetKind returns,
// "VlaySingleEx" and "VlayCrossEx".
void RegisterKeyControls() {
    ui::CControlFactory::GetInstance().RegistControl<CVlaySingleExUI>("CVlaySingleExUI");
    ui::CControlFactory::GetInstance().RegistControl<CVlayCrossExUI>("CVlayCrossExUI");
}

} // namespace playkit
