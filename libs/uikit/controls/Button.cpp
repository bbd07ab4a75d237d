/*
 * Paints buttons and options and carries out an option's selection. A click arrives in
 * COptionUI::Activate and passes through SetSelected to Select, which changes the state, clears
 * the rest of the group, notifies and shows the bound tab. A group is no object of its own: its
 * members are found by searching the whole control tree for the same group text. MarkSize is the
 * common source for the reserved margin, the content height and the painted mark, which keeps text
 * and mark apart.
 */
#include "uikit/controls/Button.h"

#include "base/Text.h"
#include "uikit/layouts/Layouts.h"
#include "uikit/render/Canvas.h"

namespace ui {
namespace {

constexpr Keyword<OptionMark> kMarks[] = {{"none", OptionMark::None},
                                          {"box", OptionMark::Box},
                                          {"radio", OptionMark::Radio},
                                          {"switch", OptionMark::Switch},
                                          {"underline", OptionMark::Underline}};
constexpr int kMarkGap = 8;
constexpr unsigned kDisabledMarkAlpha = 0x66;

// The colours arrive already dimmed for a disabled option; the paint functions use them as they
// are.
struct MarkLook {
    bool selected;
    Color fill;
    Color border;
};

void PaintBox(Canvas& canvas, const RECT& rect, const MarkLook& look) {
    const CDPI dpi = canvas.GetDPI();
    const CornerRadii radii = CornerRadii::All(dpi.Scale(3));
    canvas.Fill(rect, look.selected ? look.fill : kWhite, radii);
    // An unselected box ends here with its outline; a selected one has the fill and the tick but
    // no border.
    if (!look.selected)
        return canvas.Stroke(rect, dpi.ScaleLine(1), look.border, radii);
    // The tick is laid out on a grid of 16 by 16 units. In a box 24 pixels wide a unit is 1.5, and
    // the first point lies 6.3 pixels from the left and 12.45 from the top.
    const float unit = static_cast<float>(Width(rect)) / 16;
    const auto at = [&](float x, float y) {
        return PointF{static_cast<float>(rect.left) + x * unit, static_cast<float>(rect.top) + y * unit};
    };
    canvas.DrawPolyline({at(4.2f, 8.3f), at(6.9f, 10.9f), at(11.8f, 5.4f)}, 1.7f * unit, kWhite);
}

void PaintRadio(Canvas& canvas, const RECT& rect, const MarkLook& look) {
    const CDPI dpi = canvas.GetDPI();
    canvas.FillDisc(rect, kWhite);
    canvas.Stroke(rect, dpi.ScaleLine(1), look.selected ? look.fill : look.border, CornerRadii::All(Width(rect)));
    // At 100% the 16 pixel disc loses 4 on each side, which leaves a dot of 8.
    if (look.selected)
        canvas.FillDisc(Deflate(rect, Margins(dpi.Scale(4))), look.fill);
}

void PaintSwitch(Canvas& canvas, const RECT& rect, const MarkLook& look) {
    canvas.Fill(rect, look.selected ? look.fill : look.border, CornerRadii::All(Height(rect)));
    // At 100% the track of 36 by 20 leaves 32 by 16 inside, and the knob of 16 moves from the left
    // half to the right one.
    const RECT inner = Deflate(rect, Margins(canvas.GetDPI().Scale(2)));
    const SIZE knob{Height(inner), Height(inner)};
    canvas.FillDisc(AlignedIn(inner, knob, look.selected ? Align::End : Align::Start, Align::Center), kWhite);
}

} // namespace

CButtonUI::CButtonUI() {
    SetAlign(Align::Center);
    SetClickable(true);
    SetTabStop(true);
    SetCursor(Cursor::Hand);
}

void CButtonUI::PaintBorder(Canvas& canvas) {
    CLabelUI::PaintBorder(canvas);
    // The flag, unlike IsFocused(), is set only while the window shows its focus. The ring is
    // drawn last, over the normal border.
    if (GetStateFlags().focused && !GetLooks().Has(State::Focused))
        canvas.Stroke(GetPos(), GetDPI().ScaleLine(1), WithAlpha(kInk, 0x99), GetScaledRadii());
}

bool COptionUI::SetAttribute(std::string_view name, std::string_view value) {
    using Self = COptionUI;
    static constexpr Attribute<Self> kAttributes[] = {
        {"group", Set<&Self::m_group>},           {"bindtablayoutname", Set<&Self::m_tabName>},
        {"bindtabindex", Set<&Self::m_tabIndex>}, {"mark", Set<&Self::SetMark, kMarks>},
        {"markcolor", Set<&Self::m_markColor>},   {"markbordercolor", Set<&Self::m_markBorderColor>},
    };
    return Apply(kAttributes, *this, name, value) || CButtonUI::SetAttribute(name, value);
}

void COptionUI::SetMark(OptionMark mark) {
    m_mark = mark;
    // Setting the mark also sets the alignment, so an alignment given earlier is lost. An
    // underline has no size here and centres the text like a plain button.
    SetAlign(MarkSize().cx > 0 ? Align::Start : Align::Center);
    ContentChanged();
}

bool COptionUI::Activate() {
    // The click's handler may remove this option. The hold keeps it in memory until the return,
    // and the token below tells whether it may still be changed.
    const auto hold = HoldRemoved();
    if (!CButtonUI::Activate())
        return false;
    // Read only now: the click's handler may have changed it.
    if (Token().Alive())
        SetSelected(!m_group.empty() || !IsSelected());
    // True even if the handler ended the option, because the click itself was carried out.
    return true;
}

// Settles a group with several options selected in the layout, without notifications. The first
// one attached clears the others in the tree, and their own DoInit then finds them deselected.
void COptionUI::DoInit() {
    if (IsSelected())
        DeselectGroup(false);
}

void COptionUI::Select(bool selected, bool notify) {
    const auto hold = HoldRemoved();
    if (selected != IsSelected()) {
        // Changed before the group is cleared, so that handlers of the other options already see
        // this one selected. Their SelectChanged comes before this option's own.
        CButtonUI::SetSelected(selected);
        if (selected)
            DeselectGroup(notify);
        if (notify)
            SendNotify(NotifyType::SelectChanged);
    }
    // Asked again because a handler may have changed the selection. It stands outside the change
    // test, so that selecting an already selected option still brings its tab back.
    if (IsSelected())
        ShowBoundTab();
}

void COptionUI::DeselectGroup(bool notify) {
    if (m_group.empty())
        return;
    CControlUI* root = this;
    while (root->GetParent())
        root = root->GetParent();
    // Collected first and deselected afterwards: Select can run handlers, and these may change the
    // tree that FindIf is walking.
    std::vector<COptionUI*> others;
    root->FindIf([&](CControlUI& control) {
        auto* option = control.IsSelected() && &control != this ? dynamic_cast<COptionUI*>(&control) : nullptr;
        if (option && base::EqualsNoCase(option->m_group, m_group))
            others.push_back(option);
        // Never a match, which makes FindIf visit the whole tree.
        return false;
    });
    for (COptionUI* other : others)
        other->Select(false, notify);
}

// Names repeat within a window, so the nearest tab layout of that name is meant.
void COptionUI::ShowBoundTab() {
    if (m_tabName.empty())
        return;
    // Each step outwards searches a larger part of the tree. Without a match nothing happens.
    for (CControlUI* scope = GetParent(); scope; scope = scope->GetParent()) {
        if (auto* tab = scope->TryFind<CTabLayoutUI>(m_tabName)) {
            tab->SelectItem(m_tabIndex);
            return;
        }
    }
}

SIZE COptionUI::MarkSize() const {
    // These two take no room beside the text; the underline is painted over the lower edge
    // instead.
    if (m_mark == OptionMark::None || m_mark == OptionMark::Underline)
        return {};
    return Scale(m_mark == OptionMark::Switch ? SIZE{36, 20} : SIZE{16, 16});
}

RECT COptionUI::ReservedMargins() const {
    const int width = MarkSize().cx;
    // At 100% a box beside text reserves 16 + 8 = 24 and a switch 36 + 8 = 44. Without text the
    // gap is dropped.
    return {width > 0 && !GetText().empty() ? width + Scale(kMarkGap) : width, 0, 0, 0};
}

int COptionUI::ContentHeight(int width) const {
    // Keeps room for the mark when the text is lower than it, such as a switch of 20 pixels.
    return std::max<int>(CButtonUI::ContentHeight(width), MarkSize().cy);
}

void COptionUI::PaintContent(Canvas& canvas) {
    CButtonUI::PaintContent(canvas);
    const auto dimmed = [this](Color color) { return IsEnabled() ? color : WithAlpha(color, kDisabledMarkAlpha); };
    // Hovering colours the border of a box or radio mark. A switch is left out because its border
    // colour fills the whole track when it is off.
    const bool lit = IsHot() && IsEnabled() && m_mark != OptionMark::Switch;
    const MarkLook look{IsSelected(), dimmed(m_markColor), dimmed(lit ? m_markColor : m_markBorderColor)};
    const RECT room = Deflate(GetPos(), Scale(GetTextPadding()));
    // Beside text the mark stands at the start, in the margin reserved for it; alone it follows
    // the alignment.
    const RECT rect = AlignedIn(room, MarkSize(), GetText().empty() ? GetAlign() : Align::Start, Align::Center);
    if (m_mark == OptionMark::Box) {
        PaintBox(canvas, rect, look);
    } else if (m_mark == OptionMark::Radio) {
        PaintRadio(canvas, rect, look);
    } else if (m_mark == OptionMark::Switch) {
        PaintSwitch(canvas, rect, look);
    } else if (m_mark == OptionMark::Underline && IsSelected()) {
        const RECT line = AlignedIn(GetPos(), Scale(SIZE{24, 3}), Align::Center, Align::End);
        canvas.Fill(line, look.fill, CornerRadii::All(Height(line)));
    }
}

} // namespace ui
