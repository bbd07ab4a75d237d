// What a control paints on: smooth shapes, pictures and text, clipped to what is invalid. UI thread.
#pragma once

#include "uikit/Dpi.h"
#include "uikit/render/Bitmap.h"
#include "uikit/render/Fonts.h"
#include "uikit/render/ImageSpec.h"
#include "uikit/render/RoundRect.h"
#include "uikit/render/Surface.h"

#include <memory>
#include <optional>
#include <utility>

namespace ui {

struct PointF {
    float x = 0;
    float y = 0;
};

struct TextStyle {
    int font = kDefaultFont;
    Color color = kInk;
    Align align = Align::Start;
    Align valign = Align::Center;
    bool wrap = false;
};

// Coordinates and lengths are device pixels of the client area.
class UIKIT_API Canvas {
public:
    // Narrows the clip for as long as it lives. With radii, what was painted meanwhile is cut at the corners.
    class UIKIT_API Clip {
    public:
        Clip(Canvas& canvas, const RECT& rect, const CornerRadii& radii = {});
        ~Clip();
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

    private:
        template <class Visit>
        void ForEachCornerPixel(Visit visit);

        Canvas& m_canvas;
        RECT m_outer;
        RoundRect m_shape;
        std::vector<Pixel> m_underCorners;
    };

    // `keepsAlpha`: the surface goes to a layered window, so its alpha must stay right.
    Canvas(const Surface& surface, const RECT& clip, CDPI dpi, bool keepsAlpha);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const RECT& GetClip() const { return m_clip; }
    CDPI GetDPI() const { return m_dpi; }
    // The back buffer, clipped, for GDI or GDI+; ask again after any other call. GDI spoils a layered window's alpha.
    HDC Dc();

    // `bottomColor` makes a gradient.
    void Fill(const RECT& rect, Color color, const CornerRadii& radii = {}, Color bottomColor = 0);
    // The line lies inside the rectangle.
    void Stroke(const RECT& rect, int width, Color color, const CornerRadii& radii = {});
    void FillDisc(const RECT& square, Color color) { Fill(square, color, CornerRadii::All(Width(square))); }
    // With round ends and joints.
    void DrawPolyline(std::initializer_list<PointF> points, float width, Color color);
    // Part of a ring inside the square, in degrees clockwise from twelve o'clock. Half the square's width gives a pie.
    void DrawArc(const RECT& square, float width, float start, float sweep, Color color);

    // Copies opaque 32-bit pixels one to one. `stride` is in pixels; negative for rows that go upwards.
    void Blit(const Pixel* topRow, ptrdiff_t stride, const RECT& dest);

    // Pixels left for the window itself, which the back buffer never held.
    struct Picture {
        const Pixel* topRow = nullptr;
        ptrdiff_t stride = 0;
        RECT dest{};
        RECT area{};                        // the part that shows
        std::shared_ptr<const void> keeper; // keeps the pixels as they are
    };
    // For a paint that ends in an opaque window: `Present` may then leave its pixels to go straight onto it.
    void PresentToWindow() { m_presentsToWindow = !m_keepsAlpha; }
    // Like `Blit`, but on a canvas that presents to a window, a picture that nothing is drawn over afterwards is left
    // for `TakePicture` rather than copied. The keeper must keep the pixels unchanged for as long as it lives.
    void Present(const Pixel* topRow, ptrdiff_t stride, const RECT& dest, std::shared_ptr<const void> keeper);
    std::optional<Picture> TakePicture() { return std::exchange(m_picture, std::nullopt); }
    void DrawBitmap(const Bitmap& bitmap, POINT at, int fade = 255, Color tint = 0);
    // `frame` is what the image's dest counts from, usually the control. False when there is no such picture.
    bool DrawImage(const ImageSpec& image, const RECT& frame, HMODULE module = nullptr);
    bool DrawImage(std::string_view image, const RECT& frame);

    // Plain text, with an ellipsis where it does not fit.
    void DrawString(std::string_view text, const RECT& rect, const TextStyle& style);
    void DrawLayout(const TextLayout& layout, const RECT& rect, const TextStyle& style);
    // A colour with alpha 0 draws opaque.
    void DrawRun(std::wstring_view text, POINT baselineStart, int font, Color color);

private:
    // Before drawing within `bounds`: puts a picture left there into the back buffer, then waits for GDI.
    void Touch(const RECT& bounds);
    void CommitPicture();
    // Waits for GDI, which may still be drawing on the same pixels.
    void SyncWithGdi();
    template <class Coverage>
    void Shade(const RECT& bounds, Color color, Coverage coverage);
    template <class Coverage>
    void ShadeRow(int y, const RECT& rect, int rim, Pixel pixel, Coverage coverage);
    void DrawPatches(const Bitmap& bitmap, const RECT& corner, const RECT& dest, int fade, Color tint);
    void DrawRunThroughMask(std::wstring_view text, POINT baselineStart, int font, Color color);

    const Surface& m_surface;
    RECT m_clip;
    CDPI m_dpi;
    bool m_keepsAlpha;
    bool m_gdiPending = false;
    int m_savedDc = 0;
    bool m_presentsToWindow = false;
    std::optional<Picture> m_picture;
};

// Where a line of a layout lies when the layout is aligned in `rect`.
UIKIT_API RECT LineRect(const TextLayout& layout, const TextLine& line, const RECT& rect, Align align, Align valign);

} // namespace ui
