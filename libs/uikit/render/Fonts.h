// The style sheet's fonts at one DPI, and the measuring of text in them. UI thread.
#pragma once

#include "uikit/Dpi.h"
#include "uikit/text/TextLayout.h"

namespace ui {

// The style sheet's default font; an unknown id gives it too.
inline constexpr int kDefaultFont = -1;

class UIKIT_API Fonts final : public ITextMetrics {
public:
    explicit Fonts(CDPI dpi) : m_dpi(dpi) {}

    // Stays valid until the process ends.
    HFONT Handle(int font) const;
    // GDI's own line pitch and ascent, which native edit controls use.
    int NativeLineHeight(int font) const;
    int NativeAscent(int font) const;

    // In device pixels, wrapped at `maxWidth`.
    SIZE Measure(std::string_view text, int font, int maxWidth = INT_MAX) const;

    std::vector<int> Advances(int font, std::wstring_view text) const override;
    int LineHeight(int font) const override;
    int Baseline(int font) const override;

private:
    CDPI m_dpi;
};

} // namespace ui
