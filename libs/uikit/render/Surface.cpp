/*
 * Keeps a bitmap whose pixels both GDI and direct writes reach, and fills parts of it. `Reserve`
 * must succeed before anything is drawn, and a failed call leaves the earlier bitmap in use.
 */
#include "uikit/render/Surface.h"

namespace ui {

bool Surface::Reserve(SIZE size) {
    if (m_pixels && size.cx <= m_size.cx && size.cy <= m_size.cy)
        return true;
    // Grows in steps, so that dragging a window's edge does not allocate at every pixel.
    constexpr LONG kStep = 64;
    // Neither side ever shrinks. From 128 present, 100 wanted stays 128, while 130 wanted gives
    // (130 / 64 + 1) * 64 = 192.
    const auto grown = [](LONG wanted, LONG present) { return std::max(present, (wanted / kStep + 1) * kStep); };
    size = {grown(size.cx, m_size.cx), grown(size.cy, m_size.cy)};

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx;
    // A negative height puts the top row first in memory, as `Row` expects.
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pixels = nullptr;
    base::UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!m_dc)
        m_dc.reset(CreateCompatibleDC(nullptr));
    if (!bitmap || !m_dc)
        return false;
    // The new bitmap goes into the device context first, because the assignment below deletes the
    // old one, which must no longer be selected by then.
    SelectObject(Dc(), bitmap.get());
    m_bitmap = std::move(bitmap);
    m_pixels = static_cast<Pixel*>(pixels);
    m_size = size;
    return true;
}

void Surface::Fill(const RECT& rect, Pixel pixel) const {
    const RECT area = Intersect(rect, Bounds());
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(Row(y) + area.left, Width(area), pixel);
}

} // namespace ui
