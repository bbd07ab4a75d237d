/*
 * Stores a Look for each state and finds the one that an attribute name means. SetAttribute splits
 * the name into state and part; Resolve, in the header, goes down the states in enum order and
 * asks Applies about those that have the part.
 */
#include "uikit/controls/Looks.h"

#include "uikit/builder/Attributes.h"

namespace ui {
namespace {

// A longer prefix stands before the one it begins with.
constexpr Keyword<State> kPrefixes[] = {
    {"selecteddisabled", State::SelectedDisabled},
    {"selectedhot", State::SelectedHot},
    {"selected", State::Selected},
    {"disabled", State::Disabled},
    {"pushed", State::Pushed},
    {"focused", State::Focused},
    {"hot", State::Hot},
    {"normal", State::Normal},
    {"", State::Normal},
};

constexpr Attribute<Look> kParts[] = {
    {"bkcolor", Set<&Look::bkColor>},     {"bordercolor", Set<&Look::borderColor>},
    {"textcolor", Set<&Look::textColor>}, {"image", Set<&Look::image>},
    {"icon", Set<&Look::icon>},
};

} // namespace

bool ParseValue(std::string_view text, ImageRef& image) {
    std::optional<ImageSpec> spec = ImageSpec::Parse(text);
    image = spec && !text.empty()
                ? std::make_shared<const StoredImage>(StoredImage{std::string(text), std::move(*spec)})
                : nullptr;
    // Moving the content out leaves the optional engaged, so this still tells whether the text
    // parsed. Text that fails has reset the image to null.
    return spec.has_value();
}

bool Looks::SetAttribute(std::string_view name, std::string_view value) {
    // The empty last entry matches any name, so the search always finds one. "selectedhotimage"
    // gives SelectedHot and leaves "image"; "textcolor" gives Normal and stays whole.
    const auto& [prefix, state] =
        *std::ranges::find_if(kPrefixes, [name](const Keyword<State>& entry) { return name.starts_with(entry.name); });
    return Apply(kParts, (*this)[state], name.substr(prefix.size()), value);
}

bool Looks::Has(State state) const {
    const Look& look = (*this)[state];
    return look.bkColor || look.borderColor || look.textColor || look.image || look.icon;
}

bool Looks::Applies(State state, const StateFlags& flags) {
    switch (state) {
    case State::SelectedDisabled:
        return !flags.enabled && flags.selected;
    case State::Disabled:
        return !flags.enabled;
    case State::SelectedHot:
        return flags.enabled && flags.selected && flags.hot;
    case State::Selected:
        // Holds for a disabled control too, which comes down to this when its two disabled looks
        // lack the part.
        return flags.selected;
    case State::Pushed:
        return flags.enabled && flags.pushed;
    case State::Focused:
        return flags.enabled && flags.focused;
    case State::Hot:
        return flags.enabled && flags.hot;
    case State::Normal:
        break;
    }
    return true;
}

} // namespace ui
