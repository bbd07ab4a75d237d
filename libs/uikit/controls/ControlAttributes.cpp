// How layouts and style sheets set a control: the attributes that every kind takes, its named styles and its kind's
// defaults, and the custom "data-" attributes that the code reads back.
#include "uikit/controls/Control.h"

#include "base/Text.h"
#include "uikit/builder/StyleSheet.h"

namespace ui {
namespace {

constexpr Keyword<Cursor> kCursors[] = {
    {"arrow", Cursor::Arrow},       {"hand", Cursor::Hand},         {"ibeam", Cursor::IBeam},
    {"sizeall", Cursor::SizeAll},   {"sizewe", Cursor::SizeWe},     {"sizens", Cursor::SizeNs},
    {"sizenwse", Cursor::SizeNwSe}, {"sizenesw", Cursor::SizeNeSw}, {"no", Cursor::No},
};

constexpr Attribute<tagTToolTipInfo> kToolTipAttributes[] = {
    {"tooltip", Set<&tagTToolTipInfo::text>},           {"tooltipwidth", Set<&tagTToolTipInfo::width>},
    {"tooltipheight", Set<&tagTToolTipInfo::height>},   {"tooltipfont", SetFontId<&tagTToolTipInfo::font>},
    {"tooltipbkcolor", Set<&tagTToolTipInfo::bkColor>}, {"tooltiptextcolor", Set<&tagTToolTipInfo::textColor>},
    {"tooltipbkimage", Set<&tagTToolTipInfo::bkImage>},
};

constexpr std::string_view kCustomPrefix = "data-";

template <void (CControlUI::*Setter)(int)>
bool SetLength(CControlUI& control, std::string_view text) {
    if (text != "auto")
        return Set<Setter>(control, text);
    (control.*Setter)(kAuto);
    return true;
}

} // namespace

bool CControlUI::SetAttribute(std::string_view name, std::string_view value) {
    using Self = CControlUI;
    static constexpr Attribute<Self> kAttributes[] = {
        {"name", Set<&Self::m_name>},
        {"text", Set<&Self::SetText>},
        {"style", [](Self& self, std::string_view names) { return self.ApplyStyles(names); }},
        {"visible", Set<&Self::SetVisible>},
        {"enabled", Set<&Self::SetEnabled>},
        {"selected", Set<&Self::SetSelected>},
        {"mouse", Set<&Self::m_mouseEnabled>},
        {"keyboard", Set<&Self::m_tabStop>},
        {"clickable", Set<&Self::m_clickable>},
        {"menu", Set<&Self::m_menuUsed>},
        {"hovernotify", Set<&Self::m_hoverNotify>},
        {"cursor", Set<&Self::m_cursor, kCursors>},
        {"tag", Set<&Self::m_tag>},
        {"userdata", Set<&Self::m_userData>},
        {"bkcolor2", Set<&Self::m_bkColor2>},
        {"bkimage", Set<&Self::m_bkImage>},
        {"bordersize", Set<&Self::m_borderSize>},
        {"borderround", Set<&Self::m_radii>},
    };
    if (name.starts_with(kCustomPrefix)) {
        AddCustomAttribute(name.substr(kCustomPrefix.size()), value);
        return true;
    }
    Invalidate();
    return Apply(kAttributes, *this, name, value) || SetPlacementAttribute(name, value) ||
           m_looks.SetAttribute(name, value) || Apply(kToolTipAttributes, m_toolTip, name, value);
}

bool CControlUI::SetPlacementAttribute(std::string_view name, std::string_view value) {
    using Self = CControlUI;
    static constexpr Attribute<Self> kAttributes[] = {
        {"width", SetLength<&Self::SetFixedWidth>},
        {"height", SetLength<&Self::SetFixedHeight>},
        {"minwidth", Set<&Self::SetMinWidth>},
        {"maxwidth", Set<&Self::SetMaxWidth>},
        {"minheight", Set<&Self::SetMinHeight>},
        {"maxheight", Set<&Self::SetMaxHeight>},
        {"weight", Set<&Self::SetWeight>},
        {"padding", Set<&Self::SetPadding>},
        {"float", Set<&Self::SetFloat>},
        {"pos", Set<&Self::SetFixedPos>},
        {"floatalign",
         [](Self& self, std::string_view words) {
             self.NeedParentUpdate();
             return std::ranges::all_of(util::StringU::Split(words, ", "), [&self](const std::string& word) {
                 const bool vertical = word == "top" || word == "vcenter" || word == "bottom";
                 return ParseValue(word, vertical ? self.m_floatVAlign : self.m_floatAlign);
             });
         }},
    };
    return Apply(kAttributes, *this, name, value);
}

bool CControlUI::ApplyStyles(std::string_view names) {
    return std::ranges::all_of(util::StringU::Split(names, " "), [this](const std::string& name) {
        const Style* style = StyleSheet::Current().FindStyle(name);
        return style && std::ranges::all_of(*style, [this](const StyleAttribute& attribute) {
                   return SetAttribute(attribute.name, attribute.value);
               });
    });
}

void CControlUI::ApplyDefaults() {
    if (const Style* style = StyleSheet::Current().FindDefault(GetKind())) {
        for (const StyleAttribute& attribute : *style)
            SetAttribute(attribute.name, attribute.value);
    }
}

void CControlUI::AddCustomAttribute(std::string_view name, std::string_view value) {
    m_customAttributes[base::ToLower(name)] = value;
}

std::string CControlUI::GetCustomAttribute(std::string_view name) const {
    const auto found = m_customAttributes.find(base::ToLower(name));
    return found == m_customAttributes.end() ? std::string() : found->second;
}

} // namespace ui
