/*
 * Finds the controls of a scene that a description in text picks out. The constructor splits the
 * text once into a field, a value and an optional index, and In, Having and At return changed
 * copies, so one target can serve as the base of several. Matches hands the windows' controls to
 * Search as flat spans, and Search and Accepts call each other to settle ancestors and contents.
 * The spans view the scene's own storage until Matches copies the controls out.
 */
#include "driver/Target.h"

#include <algorithm>
#include <string_view>

#include "base/Text.h"

namespace driver {
namespace {

constexpr std::pair<std::string_view, std::string Control::*> kPrefixes[] = {
    {"text=", &Control::text},
    {"tip=", &Control::tooltip},
    {"kind=", &Control::kind},
};

std::optional<POINT> ParsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == text.npos)
        return std::nullopt;
    const auto x = base::ParseNumber<LONG>(text.substr(0, comma));
    const auto y = base::ParseNumber<LONG>(text.substr(comma + 1));
    return x && y ? std::optional(POINT{*x, *y}) : std::nullopt;
}

// Relies on each control being followed by its descendants: the subtree ends at the next control
// that is no deeper. With depths 0, 1, 2, 1, the one at index 1 holds two controls.
std::span<const Control> SubtreeAt(std::span<const Control> controls, size_t first) {
    size_t end = first + 1;
    while (end < controls.size() && controls[end].depth > controls[first].depth)
        ++end;
    return controls.subspan(first, end - first);
}

} // namespace

Target::Target(std::string text) : m_description('"' + text + '"'), m_point(ParsePoint(text)) {
    // Only a number after the last '#' is cut off: "kind=button#2" leaves "kind=button" for the
    // prefix test and index 2, while "a#b" stays whole as a name.
    if (const size_t mark = text.rfind('#'); mark != text.npos) {
        m_index = base::ParseNumber<size_t>(std::string_view(text).substr(mark + 1));
        if (m_index)
            text.resize(mark);
    }
    for (const auto& [prefix, field] : kPrefixes) {
        if (text.starts_with(prefix)) {
            m_field = field;
            text.erase(0, prefix.size());
            break;
        }
    }
    m_value = std::move(text);
}

Target::Target(POINT point) : Target(std::to_string(point.x) + "," + std::to_string(point.y)) {}

Target Target::In(Target ancestor) const {
    Target narrowed = *this;
    narrowed.m_description += " in " + ancestor.m_description;
    // A further ancestor goes outside the present one: A.In(B).In(C) is A inside B inside C.
    narrowed.m_ancestor = std::make_shared<Target>(m_ancestor ? m_ancestor->In(ancestor) : ancestor);
    return narrowed;
}

Target Target::Having(Target content) const {
    Target narrowed = *this;
    narrowed.m_description += " having " + content.m_description;
    narrowed.m_contents.push_back(std::move(content));
    return narrowed;
}

Target Target::At(double x, double y) const {
    Target aimed = *this;
    aimed.m_aimX = x;
    aimed.m_aimY = y;
    return aimed;
}

std::vector<Control> Target::Matches(const Scene& scene) const {
    std::vector<Subtree> areas;
    // A tooltip must not take the place of the control whose text it repeats.
    for (const bool isSolid : {true, false}) {
        for (const Window& window : scene) {
            if (window.isSolid == isSolid)
                areas.emplace_back(window.controls);
        }
    }
    std::vector<Control> matches;
    for (const Subtree match : Search(areas))
        matches.push_back(match.front());
    return matches;
}

std::vector<Target::Subtree> Target::Search(const std::vector<Subtree>& areas) const {
    std::vector<Subtree> found;
    for (const Subtree area : m_ancestor ? m_ancestor->Search(areas) : areas) {
        // An area from an ancestor begins with the ancestor's own match, which does not lie inside
        // itself and is skipped.
        for (size_t i = m_ancestor ? 1 : 0; i < area.size(); ++i) {
            // Nested ancestors offer a control more than once.
            const auto isSame = [&](Subtree other) { return other.data() == &area[i]; };
            if (const Subtree candidate = SubtreeAt(area, i); Accepts(candidate) && std::ranges::none_of(found, isSame))
                found.push_back(candidate);
        }
    }
    if (!m_index)
        return found;
    // The index counts after duplicates are dropped; one past the end matches nothing.
    return *m_index < found.size() ? std::vector{found[*m_index]} : std::vector<Subtree>{};
}

bool Target::Accepts(Subtree candidate) const {
    const std::string& value = candidate.front().*m_field;
    const bool isWholeWord = m_field == &Control::name || m_field == &Control::kind;
    if (isWholeWord ? !base::EqualsNoCase(value, m_value) : value.find(m_value) == value.npos)
        return false;
    // A content's own index counts within this candidate's subtree alone.
    return std::ranges::none_of(m_contents, [&](const Target& content) { return content.Search({candidate}).empty(); });
}

} // namespace driver
