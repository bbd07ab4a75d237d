/*
 * Reads the skin's sheet into maps keyed by lower-case name and answers lookups of colours, fonts,
 * styles and element defaults from them. Current() builds one shared sheet on first use; Read
 * walks the children of a file's top element, recurses for includes, and lets the Add methods fill
 * the maps in document order. A definition can therefore build only on names that stand above it
 * or in an earlier include. The first definition of a name wins. Problems are collected during the
 * read and reported when it has ended, while NamedColor and NamedFont fail through FailLayout.
 */
#include "uikit/builder/StyleSheet.h"

#include "base/Files.h"
#include "base/Text.h"
#include "uikit/builder/Attributes.h"
#include "uikit/builder/DialogBuilder.h"
#include "uikit/window/PaintManager.h"

namespace ui {
namespace {

constexpr std::string_view kSheetPath = "Style/Style.xml";
constexpr int kFirstUnnumberedFont = 10000;

// The optional lets Forget drop the sheet and Current build a new one in the same place.
std::optional<StyleSheet>& Loaded() {
    static std::optional<StyleSheet> sheet;
    return sheet;
}

// Works only on maps whose keys were lowered on insertion, as the Add methods do. The pointer
// leads into the map and ends with the sheet.
template <class T>
const T* FindNoCase(const std::map<std::string, T>& map, std::string_view name) {
    const auto found = map.find(base::ToLower(name));
    return found == map.end() ? nullptr : &found->second;
}

// Collects the attributes of one <Font>. The FontInfo part is what gets stored; name, id and
// default only decide how AddFont files it.
struct FontElement : FontInfo {
    std::string name;
    std::optional<int> id;
    bool isDefault = false;

    bool SetAttribute(std::string_view attribute, std::string_view value) {
        static constexpr Attribute<FontElement> kOwn[] = {{"name", Set<&FontElement::name>},
                                                          {"id", Set<&FontElement::id>},
                                                          {"default", Set<&FontElement::isDefault>}};
        static constexpr Attribute<FontInfo> kFont[] = {{"size", Set<&FontInfo::size>},
                                                        {"bold", Set<&FontInfo::bold>},
                                                        {"italic", Set<&FontInfo::italic>},
                                                        {"underline", Set<&FontInfo::underline>},
                                                        {"face", [](FontInfo& font, std::string_view list) {
                                                             // A list without names leaves the faces taken over
                                                             // from the default font.
                                                             if (auto names = util::StringU::Split(list, ",");
                                                                 !names.empty())
                                                                 font.faces = std::move(names);
                                                             return true;
                                                         }}};
        return Apply(kOwn, *this, attribute, value) || Apply<FontInfo>(kFont, *this, attribute, value);
    }
};

template <class T>
T Required(const std::optional<T>& found, std::string_view name) {
    // Relies on FailLayout throwing: the dereference below has no value to read otherwise.
    if (!found)
        FailLayout({std::string(kSheetPath), 0, "does not define \"" + std::string(name) + "\""});
    return *found;
}

} // namespace

const StyleSheet& StyleSheet::Current() {
    if (!Loaded()) {
        // The sheet is in place before it is read, which means that a call to Current() during the
        // read or the reports gets this one instead of starting a second read.
        StyleSheet& sheet = Loaded().emplace();
        if (base::FileExists(CPaintManagerUI::ResolvePath(kSheetPath)))
            sheet.Read(kSheetPath);
        for (const LayoutProblem& problem : sheet.m_problems)
            CPaintManagerUI::ReportLoadXMLResult(false, problem.Text());
    }
    return *Loaded();
}

// Ends every reference and Style pointer obtained from the sheet; callers must look them up again.
void StyleSheet::Forget() {
    Loaded().reset();
}

std::optional<Color> StyleSheet::FindColor(std::string_view text) const {
    if (text.empty())
        return 0;
    // A defined name goes before a hexadecimal reading of the same text. A leading # skips the
    // names.
    const Color* named = text.starts_with('#') ? nullptr : FindNoCase(m_colors, text);
    return named ? *named : ParseHexColor(text);
}

// Names go before numbers: a font named "12" hides the id 12. A number counts only when a font has
// that id.
std::optional<int> StyleSheet::FindFont(std::string_view text) const {
    if (const int* named = FindNoCase(m_fontIds, text))
        return *named;
    const std::optional<int> id = base::ParseNumber(text);
    return id && m_fonts.contains(*id) ? id : std::nullopt;
}

// An unknown id gives the default font instead of an error.
const FontInfo& StyleSheet::FontOf(int id) const {
    const auto found = m_fonts.find(id);
    return found == m_fonts.end() ? m_defaultFont : found->second;
}

const Style* StyleSheet::FindStyle(std::string_view name) const {
    return FindNoCase(m_styles, name);
}
const Style* StyleSheet::FindDefault(std::string_view element) const {
    return FindNoCase(m_defaults, element);
}

void StyleSheet::Read(std::string_view path) {
    const std::shared_ptr<const LayoutNode> file = ReadLayoutFile(path, m_problems);
    // The set does two jobs. It owns the parsed files, to whose nodes the style attributes point,
    // and it stops a file that was read before. That relies on ReadLayoutFile giving the same
    // pointer for the same file. Inserting before the loop also ends circular includes.
    if (!file || !m_files.insert(file).second)
        return;
    for (const LayoutNode& node : file->children) {
        if (node.Is("Include"))
            Read(node.Value("source"));
        else if (node.Is("Color"))
            AddColor(node);
        else if (node.Is("Font"))
            AddFont(node);
        else if (node.Is("Style"))
            AddStyle(node, "name", m_styles);
        else if (node.Is("Default"))
            AddStyle(node, "element", m_defaults);
        else
            m_problems.push_back(node.Problem("unknown element <" + node.element + ">"));
    }
}

void StyleSheet::AddColor(const LayoutNode& node) {
    // The value may be the name of an earlier colour, whose value is then copied.
    const std::optional<Color> color = FindColor(node.Value("value"));
    if (!color)
        m_problems.push_back(node.Problem("unknown colour \"" + std::string(node.Value("value")) + "\""));
    else if (!m_colors.emplace(base::ToLower(node.Value("name")), *color).second)
        m_problems.push_back(node.Problem("this colour is already defined"));
}

void StyleSheet::AddFont(const LayoutNode& node) {
    FontElement font;
    // Only the faces come from the default font defined so far; size and weight start from the
    // FontInfo defaults.
    font.faces = m_defaultFont.faces;
    for (const auto& [name, value] : node.attributes) {
        if (!font.SetAttribute(name, value))
            m_problems.push_back(node.Problem("<Font> does not take " + name + "=\"" + value + "\""));
    }
    // The count of fonts so far makes the number: with two fonts stored, an unnumbered third one
    // gets 10002.
    const int id = font.id.value_or(kFirstUnnumberedFont + static_cast<int>(m_fonts.size()));
    const FontInfo& info = font;
    // When the id is taken the name is not registered either, since it would lead to the other
    // font. When only the name is taken, the font stays reachable by its id.
    if (!m_fonts.emplace(id, info).second ||
        (!font.name.empty() && !m_fontIds.emplace(base::ToLower(font.name), id).second))
        m_problems.push_back(node.Problem("this font is already defined"));
    if (font.isDefault)
        m_defaultFont = info;
}

void StyleSheet::AddStyle(const LayoutNode& node, std::string_view keyAttribute, std::map<std::string, Style>& styles) {
    Style style;
    // Bases are copied in the order written and the style's own attributes follow: base="a b"
    // gives those of a, then b, then its own. One attribute may thus occur several times, and the
    // order must be kept for the last to win. Bases are already flat, because they were built the
    // same way.
    for (const std::string& name : util::StringU::Split(node.Value("base"), " ")) {
        if (const Style* inherited = FindStyle(name))
            style.insert(style.end(), inherited->begin(), inherited->end());
        else
            m_problems.push_back(node.Problem("unknown style \"" + name + "\""));
    }
    for (const LayoutAttribute& attribute : node.attributes) {
        if (attribute.name != keyAttribute && attribute.name != "base")
            style.push_back({attribute, &node});
    }
    if (!styles.emplace(base::ToLower(node.Value(keyAttribute)), std::move(style)).second)
        m_problems.push_back(node.Problem("this style is already defined"));
}

Color NamedColor(std::string_view name) {
    return Required(StyleSheet::Current().FindColor(name), name);
}
int NamedFont(std::string_view name) {
    return Required(StyleSheet::Current().FindFont(name), name);
}

} // namespace ui
