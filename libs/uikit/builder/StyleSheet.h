// The skin's named colours, fonts and styles, read from Style/Style.xml on first use. UI thread.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "uikit/Color.h"
#include "uikit/builder/LayoutFile.h"

namespace ui {

struct FontInfo {
    int size = 13; // unscaled pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::vector<std::string> faces{"Microsoft YaHei UI", "Microsoft YaHei", "Noto Sans CJK SC"}; // the first installed

    auto operator<=>(const FontInfo&) const = default; // NOLINT(modernize-use-nullptr): the 0 is the compiler's
};

// An attribute of a style, with where it was written.
struct StyleAttribute : LayoutAttribute {
    const LayoutNode* origin;
};
using Style = std::vector<StyleAttribute>;

class UIKIT_API StyleSheet {
public:
    static const StyleSheet& Current();
    // The next use reads the sheet again.
    static void Forget();

    // A name or a hexadecimal value; the empty text is the colour 0.
    std::optional<Color> FindColor(std::string_view text) const;
    // A name or an id.
    std::optional<int> FindFont(std::string_view text) const;
    const FontInfo& FontOf(int id) const;
    // With the attributes of its bases first. Null when there is none.
    const Style* FindStyle(std::string_view name) const;
    const Style* FindDefault(std::string_view element) const;

    const std::vector<LayoutProblem>& Problems() const { return m_problems; }

private:
    void Read(std::string_view path);
    void AddColor(const LayoutNode& node);
    void AddFont(const LayoutNode& node);
    void AddStyle(const LayoutNode& node, std::string_view keyAttribute, std::map<std::string, Style>& styles);

    std::set<std::shared_ptr<const LayoutNode>> m_files;
    std::map<std::string, Color> m_colors;
    std::map<std::string, int> m_fontIds;
    std::map<int, FontInfo> m_fonts;
    FontInfo m_defaultFont;
    std::map<std::string, Style> m_styles;
    std::map<std::string, Style> m_defaults;
    std::vector<LayoutProblem> m_problems;
};

// A colour or font of the style sheet, for code. Throw LayoutError for an unknown name.
UIKIT_API Color NamedColor(std::string_view name);
UIKIT_API int NamedFont(std::string_view name);

} // namespace ui
