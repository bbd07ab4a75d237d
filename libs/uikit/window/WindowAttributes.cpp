/*
 * Maps attribute names from a layout's window element to the struct's fields, through a constant
 * table handed to Apply.
 */
#include "uikit/window/WindowAttributes.h"

#include "uikit/builder/Attributes.h"

namespace ui {

bool WindowAttributes::SetAttribute(std::string_view name, std::string_view value) {
    using Self = WindowAttributes;
    // A new attribute needs a row here beside its field; a name without one has no setter.
    static constexpr Attribute<Self> kAttributes[] = {
        {"size", Set<&Self::size>},
        {"mininfo", Set<&Self::minSize>},
        {"caption", Set<&Self::caption>},
        {"sizebox", Set<&Self::sizeBox>},
        {"roundcorner", Set<&Self::roundCorner>},
        {"shadow", Set<&Self::shadow>},
        {"layered", Set<&Self::layered>},
        {"opacity", Set<&Self::opacity>},
        {"maximizable", Set<&Self::maximizable>},
    };
    return Apply(kAttributes, *this, name, value);
}

} // namespace ui
