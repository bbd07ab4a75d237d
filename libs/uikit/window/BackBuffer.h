// Collects what is invalid in a window, paints just that off screen and puts it up in one step. UI thread.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "uikit/render/Canvas.h"
#include "uikit/render/Surface.h"

namespace ui {

class CPaintManagerUI;

class BackBuffer {
public:
    explicit BackBuffer(CPaintManagerUI& manager) : m_manager(manager) {}

    void Open(bool layered);
    bool IsLayered() const { return m_layered; }
    void SetOpacity(int opacity);
    // A layered window's corners are cut here; any other's by its region.
    void SetCornerRadius(int radius);
    void OnCornersPainted(std::function<void()> callback) { m_cornersPainted = std::move(callback); }

    void Invalidate(const RECT& rect);
    // For WM_PAINT.
    void Paint();
    // A layered window gets no WM_PAINT of its own accord.
    void PaintLayered();

    bool HasPainted() const { return m_hasPainted; }
    // What an opaque window shows at its four corners; transparent for a layered one.
    const std::array<Color, 4>& CornerColors() const { return m_cornerColors; }

private:
    bool Render(const std::vector<RECT>& areas);
    void PutUp(HDC dc, const std::vector<RECT>& areas) const;
    // As the window shows it.
    Pixel PixelAt(int x, int y) const;
    void NoteCorners();

    CPaintManagerUI& m_manager;
    Surface m_surface;
    RECT m_client{};
    std::vector<RECT> m_invalid;
    // What the last rendering left for the window, and the back buffer does not hold.
    std::vector<Canvas::Picture> m_pictures;
    bool m_layered = false;
    bool m_hasPainted = false;
    int m_opacity = 255;
    int m_radius = 0;
    std::array<Color, 4> m_cornerColors{};
    std::function<void()> m_cornersPainted;
};

} // namespace ui
