/*
 * Parses an image attribute into an `ImageSpec`. Text without "file='" is taken whole as a file
 * name; otherwise it is read as a run of name='value' parts, which `Apply` stores through the
 * `kParts` table. One malformed or refused part makes the whole result empty.
 */
#include "uikit/render/ImageSpec.h"

#include "uikit/builder/Attributes.h"

namespace ui {
namespace {

constexpr Keyword<ImageFit> kFits[] = {{"stretch", ImageFit::Stretch},
                                       {"center", ImageFit::Center},
                                       {"contain", ImageFit::Contain},
                                       {"cover", ImageFit::Cover}};

constexpr Attribute<ImageSpec> kParts[] = {
    {"file", Set<&ImageSpec::file>},     {"dest", Set<&ImageSpec::dest>},      {"source", Set<&ImageSpec::source>},
    {"corner", Set<&ImageSpec::corner>}, {"fit", Set<&ImageSpec::fit, kFits>}, {"fade", Set<&ImageSpec::fade>},
    {"tint", Set<&ImageSpec::tint>},
};

} // namespace

std::optional<ImageSpec> ImageSpec::Parse(std::string_view text) {
    if (text.find("file='") == text.npos)
        return ImageSpec{std::string(text)};
    ImageSpec spec;
    while (text.find_first_not_of(" ") != text.npos) {
        text.remove_prefix(text.find_first_not_of(" "));
        const size_t equals = text.find("='");
        if (equals == text.npos)
            return std::nullopt;
        // A value ends at a quote before a space or the end, so that a path may hold an apostrophe.
        const std::string_view rest = text.substr(equals + 2);
        // The earlier of the two possible ends counts; `npos` is the largest value, so `min`
        // passes over a missing one. In "it's.png' fade='9'" the value ends at index 8, because
        // the quote at index 2 has no space after it.
        const size_t end = std::min(rest.find("' "), rest.ends_with('\'') ? rest.size() - 1 : rest.npos);
        if (end == rest.npos || !Apply(kParts, spec, text.substr(0, equals), rest.substr(0, end)))
            return std::nullopt;
        text = rest.substr(end + 1);
    }
    return spec;
}

} // namespace ui
