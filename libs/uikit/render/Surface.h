// A 32-bit top-down bitmap that both GDI and our own code can draw on. UI thread.
#pragma once

#include "base/Handles.h"
#include "uikit/Color.h"
#include "uikit/Export.h"
#include "uikit/Geometry.h"

namespace ui {

class UIKIT_API Surface {
public:
    // Makes it at least this large; the pixels are lost when it has to grow. False when memory is short.
    [[nodiscard]] bool Reserve(SIZE size);

    HDC Dc() const { return m_dc.get(); }
    Pixel* Row(int y) const { return m_pixels + static_cast<ptrdiff_t>(y) * m_size.cx; }
    RECT Bounds() const { return {0, 0, m_size.cx, m_size.cy}; }
    void Fill(const RECT& rect, Pixel pixel) const;

private:
    base::UniqueBitmap m_bitmap; // declared first: a bitmap cannot be deleted while a device context holds it
    base::UniqueMemoryDc m_dc;
    Pixel* m_pixels = nullptr;
    SIZE m_size{};
};

} // namespace ui
