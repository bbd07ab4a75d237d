// One slim scroll bar that lies over the edge of its control: position, dragging and painting. UI thread.
#pragma once

#include <optional>

#include "uikit/Color.h"
#include "uikit/Dpi.h"
#include "uikit/Events.h"

namespace ui {

class Canvas;

// Lengths are device pixels.
class UIKIT_API ScrollBar {
public:
    explicit ScrollBar(bool vertical) : m_vertical(vertical) {}

    void SetExtent(int view, int content);
    int Range() const { return m_range; }
    int Position() const { return m_position; }
    // True when it moved.
    bool SetPosition(int position);
    void SetColor(Color color) { m_color = color; }

    // Where the bar takes the pointer along the edge of `frame`; empty when there is nothing to scroll.
    RECT Track(const RECT& frame, CDPI dpi) const;
    // For an event that is the bar's, the position that it asks for.
    std::optional<int> HandleMouse(const TEventUI& event, const RECT& frame, CDPI dpi);
    // Thick under the pointer and while it is dragged.
    bool IsActive() const { return m_hot || m_grab; }
    void Paint(Canvas& canvas, const RECT& frame) const;

private:
    RECT ThumbRect(const RECT& frame, CDPI dpi) const;

    bool m_vertical;
    int m_view = 0;
    int m_range = 0;
    int m_position = 0;
    Color m_color = WithAlpha(kInk, 0x38);
    bool m_hot = false;
    std::optional<int> m_grab; // while dragging: the pointer's distance from the thumb's start
};

} // namespace ui
