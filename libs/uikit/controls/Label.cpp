#include "uikit/controls/Label.h"

#include "base/Encoding.h"
#include "uikit/builder/StyleSheet.h"
#include "uikit/render/Canvas.h"
#include "uikit/text/Markup.h"

namespace ui {
namespace {

constexpr Keyword<IconSide> kIconSides[] = {
    {"left", IconSide::Left}, {"right", IconSide::Right}, {"top", IconSide::Top}};
// The natural width, the height at a width, and what is painted.
constexpr size_t kLayoutsKept = 3;
constexpr unsigned kDisabledTextAlpha = 0x66;

} // namespace

bool CLabelUI::SetAttribute(std::string_view name, std::string_view value) {
    using Self = CLabelUI;
    static constexpr Attribute<Self> kAttributes[] = {
        {"font", SetFontId<&Self::m_font>},
        {"align", Set<&Self::m_align>},
        {"valign", Set<&Self::m_valign>},
        {"textpadding", Set<&Self::m_textPadding>},
        {"wordbreak", Set<&Self::m_wraps>},
        {"endellipsis", Set<&Self::m_ellipsis>},
        {"showhtml", Set<&Self::m_readsMarkup>},
        {"maxlines", Set<&Self::m_maxLines>},
        {"linespacing", Set<&Self::m_lineSpacing>},
        {"linkcolor", Set<&Self::m_linkColor>},
        {"iconsize", Set<&Self::m_iconSize>},
        {"icongap", Set<&Self::m_iconGap>},
        {"iconside", Set<&Self::m_iconSide, kIconSides>},
        {"iconcolor",
         [](Self& self, std::string_view text) {
             self.m_iconFollowsText = text == "text";
             return self.m_iconFollowsText || ParseValue(text, self.m_iconColor);
         }},
    };
    if (!Apply(kAttributes, *this, name, value))
        return CControlUI::SetAttribute(name, value);
    TextChanged();
    return true;
}

void CLabelUI::SetText(std::string_view text) {
    if (text != GetText())
        m_layouts.clear();
    CControlUI::SetText(text);
}

std::string CLabelUI::GetShownText() const {
    if (!m_readsMarkup)
        return GetText();
    std::string shown;
    for (const MarkupSpan& span : ParseMarkup(GetText()).spans)
        shown += span.text;
    return shown;
}

void CLabelUI::SetIcon(std::string_view image, State state) {
    SetImage(GetLooks()[state].icon, image);
    ContentChanged();
}

void CLabelUI::TextChanged() {
    m_layouts.clear();
    ContentChanged();
}

std::vector<TextRun> CLabelUI::Runs() const {
    if (!m_readsMarkup)
        return {{U2W(GetText()), m_font}};
    const StyleSheet& sheet = StyleSheet::Current();
    std::vector<TextRun> runs;
    for (const MarkupSpan& span : ParseMarkup(GetText()).spans) {
        std::optional<Color> color = span.color.empty() ? std::nullopt : sheet.FindColor(span.color);
        if (!color && span.link >= 0)
            color = m_linkColor;
        runs.push_back({U2W(span.text), sheet.FindFont(span.font).value_or(m_font), color, span.link});
    }
    return runs;
}

const TextLayout& CLabelUI::LayoutFor(int width, int height) const {
    const TextLimits limits{width, height, m_maxLines, Scale(m_lineSpacing), m_wraps, m_ellipsis};
    for (const CachedLayout& cached : m_layouts) {
        if (cached.limits == limits && cached.dpi == GetDPI())
            return cached.layout;
    }
    if (m_layouts.size() == kLayoutsKept)
        m_layouts.erase(m_layouts.begin());
    m_layouts.push_back({limits, GetDPI(), LayOutText(Runs(), limits, Fonts(GetDPI()))});
    return m_layouts.back().layout;
}

SIZE CLabelUI::IconSize() const {
    return CurrentLook(&Look::icon) ? Scale(m_iconSize) : SIZE{};
}

int CLabelUI::IconGap() const {
    return GetText().empty() && !IsField() ? 0 : Scale(m_iconGap);
}

RECT CLabelUI::TextMargins() const {
    const RECT reserved = ReservedMargins();
    const RECT padding = Scale(m_textPadding);
    RECT margins{padding.left + reserved.left, padding.top + reserved.top, padding.right + reserved.right,
                 padding.bottom + reserved.bottom};
    if (const SIZE icon = IconSize(); icon.cx > 0) {
        const int gap = IconGap();
        if (m_iconSide == IconSide::Top)
            margins.top += icon.cy + gap;
        else
            (m_iconSide == IconSide::Left ? margins.left : margins.right) += icon.cx + gap;
    }
    return margins;
}

int CLabelUI::ContentWidth() const {
    const RECT margins = TextMargins();
    const int above = m_iconSide == IconSide::Top ? IconSize().cx : 0;
    return margins.left + margins.right + std::max(LayoutFor(INT_MAX, INT_MAX).width, above);
}

int CLabelUI::ContentHeight(int width) const {
    const RECT margins = TextMargins();
    const int text = LayoutFor(m_wraps ? width - margins.left - margins.right : INT_MAX, INT_MAX).height;
    return margins.top + margins.bottom + std::max<int>(text, m_iconSide == IconSide::Top ? 0 : IconSize().cy);
}

bool CLabelUI::IsTextCut() const {
    return LayoutFor(Width(TextRect()), Height(TextRect())).cut;
}

std::string CLabelUI::GetLinkContent(int index) const {
    const std::vector<std::string> links = ParseMarkup(GetText()).links;
    return index >= 0 && index < std::ssize(links) ? links[index] : std::string();
}

int CLabelUI::LinkAt(POINT point) const {
    const RECT rect = TextRect();
    const TextLayout& layout = LayoutFor(Width(rect), Height(rect));
    for (const TextLine& line : layout.lines) {
        const RECT place = LineRect(layout, line, rect, m_align, m_valign);
        for (const TextPiece& piece : line.pieces) {
            if (Contains(RectAt(place.left + piece.left, place.top, piece.width, line.height), point))
                return piece.run.link;
        }
    }
    return -1;
}

Color CLabelUI::CurrentTextColor() const {
    const Color given = CurrentLook(&Look::textColor).value_or(kInk);
    const Color color = AlphaOf(given) == 0 ? WithAlpha(given, 255) : given;
    // A style that says nothing of the disabled state still has to show it.
    return IsEnabled() || GetLooks().Has(State::Disabled) ? color : WithAlpha(color, kDisabledTextAlpha);
}

TextStyle CLabelUI::CurrentTextStyle() const {
    return {m_font, CurrentTextColor(), m_align, m_valign, m_wraps};
}

void CLabelUI::PaintContent(Canvas& canvas) {
    const ImageRef icon = CurrentLook(&Look::icon);
    if (icon && ShowsIconAlone())
        return DrawIcon(canvas, *icon, CenteredIn(Deflate(GetPos(), ReservedMargins()), IconSize()));
    if (icon)
        PaintIcon(canvas, *icon);
    PaintText(canvas);
}

// Squeezed so far that not one character of its text shows, a label with an icon beside the text shows the icon alone,
// in its middle: an ellipsis next to it would say nothing. The tooltip of cut text still names it.
bool CLabelUI::ShowsIconAlone() const {
    if (IsField() || GetText().empty() || m_iconSide == IconSide::Top)
        return false;
    const RECT rect = TextRect();
    const TextLayout& layout = LayoutFor(Width(rect), Height(rect));
    const auto onlyEllipses = [](const TextPiece& piece) {
        return piece.run.text.find_first_not_of(kEllipsis) == std::wstring::npos;
    };
    return layout.cut && std::ranges::all_of(layout.lines, [&](const TextLine& line) {
               return std::ranges::all_of(line.pieces, onlyEllipses);
           });
}

void CLabelUI::PaintText(Canvas& canvas) {
    const RECT rect = TextRect();
    if (!GetText().empty())
        canvas.DrawLayout(LayoutFor(Width(rect), Height(rect)), rect, CurrentTextStyle());
}

// Icon and text are aligned together, so the icon follows the block of text.
void CLabelUI::PaintIcon(Canvas& canvas, const StoredImage& icon) const {
    const RECT rect = TextRect();
    const SIZE size = IconSize();
    const int gap = IconGap();
    const TextLayout& layout = LayoutFor(Width(rect), Height(rect));
    const RECT block =
        IsField() ? rect : AlignedIn(rect, {std::min(layout.width, Width(rect)), layout.height}, m_align, m_valign);
    RECT place = AlignedIn(block, size, m_align, layout.lines.empty() ? m_valign : Align::Center);
    if (m_iconSide == IconSide::Top)
        place = Offset(place, 0, block.top - gap - place.bottom);
    else if (m_iconSide == IconSide::Left)
        place = Offset(place, block.left - gap - place.right, 0);
    else
        place = Offset(place, block.right + gap - place.left, 0);
    DrawIcon(canvas, icon, place);
}

void CLabelUI::DrawIcon(Canvas& canvas, const StoredImage& icon, const RECT& place) const {
    ImageSpec spec = icon.spec;
    if (const Color tint = m_iconFollowsText ? CurrentTextColor() : m_iconColor; tint != 0 && spec.tint == 0)
        spec.tint = tint;
    canvas.DrawImage(spec, place);
}

CTextUI::CTextUI() {
    SetWordBreak(true);
    SetShowHtml(true);
}

void CTextUI::DoEvent(const TEventUI& event) {
    if (event.IsPress() && IsEnabled()) {
        m_pressedLink = LinkAt(event.point);
        if (m_pressedLink >= 0)
            return;
    } else if (event.type == EventType::ButtonUp && m_pressedLink >= 0) {
        if (const int link = std::exchange(m_pressedLink, -1); link == LinkAt(event.point))
            SendNotify(NotifyType::Link, link);
        return;
    }
    CLabelUI::DoEvent(event);
}

Cursor CTextUI::CursorAt(POINT point) const {
    return IsEnabled() && LinkAt(point) >= 0 ? Cursor::Hand : CLabelUI::CursorAt(point);
}

} // namespace ui
