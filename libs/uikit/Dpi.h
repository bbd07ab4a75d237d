// Converts between a layout's unscaled pixels and a monitor's device pixels. Any thread.
#pragma once

#include "uikit/Export.h"
#include "uikit/Geometry.h"

namespace ui {

class UIKIT_API CDPI {
public:
    CDPI() = default;
    explicit CDPI(int dpi) : m_dpi(dpi) {}

    // The DPI of the window's monitor; of the main monitor for no window. TESSARUNE_DPI overrides both.
    static CDPI OfWindow(HWND window);
    static CDPI OfMainMonitor() { return OfWindow(nullptr); }
    // Tells Windows that this process scales by itself on each monitor.
    static void DeclareAwareness();

    int GetDPI() const { return m_dpi; }
    // In percent.
    int GetScale() const { return Scale(100); }
    float GetFactor() const { return static_cast<float>(m_dpi) / USER_DEFAULT_SCREEN_DPI; }

    int Scale(int value) const { return Ratio(value, m_dpi, USER_DEFAULT_SCREEN_DPI); }
    SIZE Scale(SIZE size) const { return {Scale(size.cx), Scale(size.cy)}; }
    POINT Scale(POINT point) const { return {Scale(point.x), Scale(point.y)}; }
    RECT Scale(const RECT& rect) const {
        return {Scale(rect.left), Scale(rect.top), Scale(rect.right), Scale(rect.bottom)};
    }
    CornerRadii Scale(const CornerRadii& radii) const {
        return {Scale(radii.topLeft), Scale(radii.topRight), Scale(radii.bottomRight), Scale(radii.bottomLeft)};
    }
    // Rounds down, so that a hairline stays one pixel wide at 150 percent.
    int ScaleLine(int width) const { return width > 0 ? std::max(1, width * m_dpi / USER_DEFAULT_SCREEN_DPI) : 0; }

    int DivScale(int value) const { return Ratio(value, USER_DEFAULT_SCREEN_DPI, m_dpi); }
    SIZE DivScale(SIZE size) const { return {DivScale(size.cx), DivScale(size.cy)}; }
    POINT DivScale(POINT point) const { return {DivScale(point.x), DivScale(point.y)}; }

    bool operator==(const CDPI&) const = default;

private:
    static int Ratio(long long value, int times, int over) {
        return static_cast<int>((value * times + (value < 0 ? -over : over) / 2) / over);
    }

    int m_dpi = USER_DEFAULT_SCREEN_DPI;
};

} // namespace ui
