/*
 * Turns a style sheet's font id and a DPI into a GDI font, and measures text with it. Handles and
 * native metrics come from `Find`, which creates a font at its first use and keeps it in a cache
 * that nothing is removed from. Measuring shares one memory device context, so each measurement
 * selects its own font first. Line height and baseline are worked out from the font's size alone.
 */
#include "uikit/render/Fonts.h"

#include <map>
#include <numeric>
#include <tuple>

#include "base/Encoding.h"
#include "base/Handles.h"
#include "uikit/builder/StyleSheet.h"

namespace ui {
namespace {

struct RealFont {
    base::UniqueFont handle;
    TEXTMETRICW metrics{};
};

HDC MeasuringDc() {
    static const base::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    return dc.get();
}

LOGFONTW FontOfFace(const std::string& face) {
    LOGFONTW font{};
    font.lfCharSet = DEFAULT_CHARSET;
    // At most 31 characters are copied, so the zeroed structure keeps its terminator.
    U2W(face).copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

bool IsInstalled(const std::string& face) {
    LOGFONTW font = FontOfFace(face);
    bool found = false;
    const FONTENUMPROCW note = [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM result) {
        *reinterpret_cast<bool*>(result) = true;
        // Zero ends the enumeration, since one match is enough.
        return 0;
    };
    EnumFontFamiliesExW(MeasuringDc(), &font, note, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

RealFont Realise(const FontInfo& info, int pixels) {
    // The first listed face that is installed wins. If none is, the first one is asked for all the
    // same and GDI substitutes another.
    const auto installed = std::ranges::find_if(info.faces, IsInstalled);
    LOGFONTW font = FontOfFace(installed == info.faces.end() ? info.faces.front() : *installed);
    // A negative height means the height of the characters, not of the whole cell.
    font.lfHeight = -pixels;
    font.lfWeight = info.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = info.italic;
    font.lfUnderline = info.underline;
    font.lfQuality = CLEARTYPE_QUALITY;
    RealFont real{base::UniqueFont(CreateFontIndirectW(&font))};
    SelectObject(MeasuringDc(), real.handle.get());
    GetTextMetricsW(MeasuringDc(), &real.metrics);
    return real;
}

const RealFont& Find(int font, CDPI dpi) {
    // Keyed by the font's description and not its id, so an id that comes to mean another font
    // gets another entry. Map entries do not move, so the returned references stay valid.
    static std::map<std::tuple<FontInfo, int>, RealFont, std::less<>> cache;
    const FontInfo& info = StyleSheet::Current().FontOf(font);
    const int pixels = dpi.Scale(info.size);
    auto found = cache.find(std::tie(info, pixels));
    if (found == cache.end())
        found = cache.emplace(std::tuple(info, pixels), Realise(info, pixels)).first;
    return found->second;
}

} // namespace

HFONT Fonts::Handle(int font) const {
    return Find(font, m_dpi).handle.get();
}
int Fonts::NativeLineHeight(int font) const {
    return std::max<int>(1, Find(font, m_dpi).metrics.tmHeight);
}
int Fonts::NativeAscent(int font) const {
    return Find(font, m_dpi).metrics.tmAscent;
}

SIZE Fonts::Measure(std::string_view text, int font, int maxWidth) const {
    const TextLayout layout = LayOutText({{U2W(text), font}}, {.width = maxWidth, .wrap = true}, *this);
    return {layout.width, layout.height};
}

std::vector<int> Fonts::Advances(int font, std::wstring_view text) const {
    std::vector<int> advances(text.size());
    SIZE size{};
    SelectObject(MeasuringDc(), Handle(font));
    GetTextExtentExPointW(MeasuringDc(), text.data(), static_cast<int>(text.size()), 0, nullptr, advances.data(),
                          &size);
    // GDI gives running totals, and the differences are the single widths: 7, 15, 20 becomes 7, 8,
    // 5.
    std::adjacent_difference(advances.begin(), advances.end(), advances.begin());
    return advances;
}

// Lines follow the font's size and not its metrics, so that a layout fits whichever face the system has.
int Fonts::LineHeight(int font) const {
    return m_dpi.Scale(StyleSheet::Current().FontOf(font).size * 14) / 10;
}

// For size 12 unscaled, the line height is 168 / 10 = 16 and the baseline (800 + 444 + 50) / 100 =
// 12.
int Fonts::Baseline(int font) const {
    // The middle of ideographs and capitals lies about 0.37 of the size above the baseline.
    return (LineHeight(font) * 50 + m_dpi.Scale(StyleSheet::Current().FontOf(font).size) * 37 + 50) / 100;
}

} // namespace ui
