// The soft shadow and hairline around a window, in a hollow layered window that the pointer passes through. UI thread.
//
// It also paints the partly covered pixels of the window's round corners, which a window region cannot.
#pragma once

#include <array>

#include "uikit/Color.h"
#include "uikit/window/WindowWnd.h"

namespace ui {

struct ShadowLook {
    int radius = 0;
    int dpi = 0;
    int opacity = 0;
    std::array<Color, 4> corners{}; // top left, top right, bottom left, bottom right

    bool operator==(const ShadowLook&) const = default;
};

class Shadow final : public CWindowWnd {
public:
    explicit Shadow(HWND owner);

    // Moves around the owner and shows; paints again only when the size or the look has changed.
    void Follow(const ShadowLook& look);

private:
    std::string GetWindowClassName() const override { return "WindowShadow"; }
    void Paint(const RECT& outer, const RECT& shown, int reach);

    HWND m_owner;
    ShadowLook m_look;
    RECT m_rect{};
    RECT m_shown{}; // the part of it that is on the screen
    bool m_stacked = false;
};

} // namespace ui
