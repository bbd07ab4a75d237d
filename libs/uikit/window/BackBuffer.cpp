/*
 * Gathers invalid rectangles, paints the control tree into an off-screen surface and shows the
 * result. An opaque window hands its rectangles to the system and is drawn by Paint, while a
 * layered one asks the manager for work and is drawn by PaintLayered. Both go through Render,
 * which may leave pictures that are not in the surface. In Paint, PutUp and NoteCorners read those
 * pictures, so they have to run before the list is cleared.
 */
#include "uikit/window/BackBuffer.h"

#include "uikit/render/Canvas.h"
#include "uikit/window/PaintManager.h"

namespace ui {
namespace {

// Beyond this many separate areas, one pass over their bounds is cheaper.
constexpr size_t kMaxAreas = 8;

RECT BoundsOf(const std::vector<RECT>& areas) {
    RECT bounds{};
    for (const RECT& area : areas)
        bounds = Union(bounds, area);
    return bounds;
}

// What of `area` lies outside all of the pictures, each of which lies inside one area and none over another.
std::vector<RECT> Outside(const RECT& area, const std::vector<Canvas::Picture>& pictures) {
    // Each picture punches a hole into the parts left so far. What remains is a strip above and
    // one below at full width, and one on each side at the hole's height, so the pieces never
    // overlap. A hole of 20,30,60,70 in 0,0,100,100 leaves 0,0,100,30, then 0,70,100,100, then
    // 0,30,20,70 and 60,30,100,70.
    std::vector<RECT> parts{area};
    for (const Canvas::Picture& picture : pictures) {
        std::vector<RECT> left;
        for (const RECT& part : parts) {
            const RECT hole = Intersect(part, picture.area);
            if (IsEmpty(hole)) {
                left.push_back(part);
                continue;
            }
            for (const RECT& piece : {RECT{part.left, part.top, part.right, hole.top},
                                      RECT{part.left, hole.bottom, part.right, part.bottom},
                                      RECT{part.left, hole.top, hole.left, hole.bottom},
                                      RECT{hole.right, hole.top, part.right, hole.bottom}}) {
                if (!IsEmpty(piece))
                    left.push_back(piece);
            }
        }
        parts = std::move(left);
    }
    return parts;
}

std::vector<RECT> UpdateAreas(HWND window) {
    const base::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    // An error and an empty region both end here with no areas.
    if (GetUpdateRgn(window, region.get(), FALSE) <= NULLREGION)
        return {};
    // Laid out like RGNDATA, with room for kMaxAreas rectangles on the stack. The header takes 32
    // bytes and each rectangle 16, so 8 fit into 160 bytes; a region of 9 needs 176 and falls back
    // to its bounding box.
    struct {
        RGNDATAHEADER header;
        RECT areas[kMaxAreas];
    } data{};
    if (GetRegionData(region.get(), 0, nullptr) <= sizeof(data) &&
        GetRegionData(region.get(), sizeof(data), reinterpret_cast<RGNDATA*>(&data)))
        return {data.areas, data.areas + data.header.nCount};
    RECT bounds{};
    GetRgnBox(region.get(), &bounds);
    return {bounds};
}

void AddLayeredStyle(HWND window) {
    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
}

} // namespace

// Starts afresh for a new window, which has to exist already if it is layered. The corner radius
// is kept.
void BackBuffer::Open(bool layered) {
    m_layered = layered;
    m_hasPainted = false;
    m_opacity = 255;
    m_invalid.clear();
    if (layered)
        AddLayeredStyle(m_manager.GetPaintWindow());
}

void BackBuffer::SetOpacity(int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    if (std::exchange(m_opacity, opacity) == opacity)
        return;
    // A layered window's opacity goes into the blend in PaintLayered, so it takes a new pass to
    // show.
    if (m_layered)
        return m_manager.Invalidate();
    // SetLayeredWindowAttributes works only on a window that has the layered style.
    AddLayeredStyle(m_manager.GetPaintWindow());
    SetLayeredWindowAttributes(m_manager.GetPaintWindow(), 0, static_cast<BYTE>(opacity), LWA_ALPHA);
}

void BackBuffer::SetCornerRadius(int radius) {
    if (std::exchange(m_radius, radius) != radius)
        m_manager.Invalidate();
}

void BackBuffer::Invalidate(const RECT& rect) {
    // A scroll step moves hundreds of controls inside what is already invalid; none of them should cost a system call.
    if (IsEmpty(rect) ||
        std::ranges::any_of(m_invalid, [&](const RECT& area) { return SameRect(Union(area, rect), area); }))
        return;
    m_invalid.push_back(rect);
    // The ninth area folds all of them into their bounds. That one rectangle is then the last in
    // the list, and so the one that InvalidateRect gets below.
    if (m_invalid.size() > kMaxAreas)
        m_invalid = {BoundsOf(m_invalid)};
    if (m_layered)
        m_manager.RequestWork();
    else
        InvalidateRect(m_manager.GetPaintWindow(), &m_invalid.back(), FALSE);
}

bool BackBuffer::Render(const std::vector<RECT>& areas) {
    GetClientRect(m_manager.GetPaintWindow(), &m_client);
    if (IsEmpty(m_client) || !m_surface.Reserve({m_client.right, m_client.bottom}))
        return false;
    CControlUI* root = m_manager.GetRoot();
    for (const RECT& area : areas) {
        // One canvas for each area, so that far-apart changes don't repaint what lies between
        // them.
        Canvas canvas(m_surface, Intersect(area, m_client), m_manager.GetDPI(), m_layered);
        if (!m_layered)
            canvas.PresentToWindow();
        // A layered surface is always cleared to transparent first, or translucent pixels would
        // pile up on those of the pass before. An opaque one needs its white ground only where the
        // root does not cover the area.
        if (m_layered || !root || !root->Covers(canvas.GetClip()))
            m_surface.Fill(canvas.GetClip(), m_layered ? 0 : kWhite);
        {
            // The inner block ends this clip before the picture is taken.
            const Canvas::Clip corners(canvas, m_client, CornerRadii::All(m_layered ? m_radius : 0));
            if (root)
                root->Paint(canvas);
        }
        if (std::optional<Canvas::Picture> picture = canvas.TakePicture())
            m_pictures.push_back(*picture);
    }
    return true;
}

void BackBuffer::Paint() {
    const HWND window = m_manager.GetPaintWindow();
    // Has to come before BeginPaint, which empties the update region.
    const std::vector<RECT> areas = UpdateAreas(window);
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    // Cleared before painting, so that a control that invalidates itself while being painted is
    // not taken for already covered. A layered window keeps its list, which PaintLayered still
    // needs.
    if (!m_layered)
        m_invalid.clear();
    const bool rendered = !m_layered && !areas.empty() && Render(areas);
    if (rendered)
        PutUp(dc, areas);
    EndPaint(window, &paint);
    // Nothing was drawn for a layered window, so its areas join the list for PaintLayered;
    // Invalidate ignores empty bounds.
    if (rendered)
        NoteCorners();
    else if (m_layered)
        Invalidate(BoundsOf(areas));
    m_pictures.clear();
}

void BackBuffer::PaintLayered() {
    const HWND window = m_manager.GetPaintWindow();
    // The list is taken last, so a hidden window keeps it until it shows. Taking it before the
    // rendering leaves whatever is invalidated meanwhile for the next pass.
    if (!m_layered || m_invalid.empty() || !IsWindowVisible(window) || !Render(std::exchange(m_invalid, {})))
        return;
    SIZE size{m_client.right, m_client.bottom};
    POINT origin{};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(m_opacity), AC_SRC_ALPHA};
    // The whole client area goes up, not just the painted parts; the rest shows what the surface
    // already held.
    UpdateLayeredWindow(window, nullptr, nullptr, &size, m_surface.Dc(), &origin, 0, &blend, ULW_ALPHA);
    NoteCorners();
}

// A picture that the back buffer does not hold goes straight from its own pixels, so that it is copied only once.
void BackBuffer::PutUp(HDC dc, const std::vector<RECT>& areas) const {
    for (const RECT& area : areas) {
        for (const RECT& part : Outside(area, m_pictures))
            BitBlt(dc, part.left, part.top, Width(part), Height(part), m_surface.Dc(), part.left, part.top, SRCCOPY);
    }
    for (const Canvas::Picture& picture : m_pictures) {
        const RECT& area = picture.area;
        // The width is the stride, so that rows are stepped over rightly, and the negative height
        // means that the top row comes first.
        const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                              .biWidth = static_cast<LONG>(picture.stride),
                                              .biHeight = -Height(area),
                                              .biPlanes = 1,
                                              .biBitCount = 32,
                                              .biCompression = BI_RGB}};
        // Skips the rows above the visible area, so the call below can start at row 0; the columns
        // are skipped by its source x. With the picture at 100, the area at 130 and a stride of
        // 640, this is 30 * 640 = 19200 pixels in.
        const Pixel* firstRow = picture.topRow + (area.top - picture.dest.top) * picture.stride;
        SetDIBitsToDevice(dc, area.left, area.top, Width(area), Height(area), area.left - picture.dest.left, 0, 0,
                          Height(area), firstRow, &format, DIB_RGB_COLORS);
    }
}

Pixel BackBuffer::PixelAt(int x, int y) const {
    for (const Canvas::Picture& picture : m_pictures) {
        if (Contains(picture.area, {x, y}))
            return picture.topRow[(y - picture.dest.top) * picture.stride + (x - picture.dest.left)];
    }
    return m_surface.Row(y)[x];
}

// Samples one pixel near each corner of an opaque window and tells the listener when the colours
// matter. A radius of 10 gives an inset of 10 * 3 / 10 + 1 = 4, while the curve crosses the
// diagonal at about 2.9. Half the window's size bounds the inset in small windows.
void BackBuffer::NoteCorners() {
    std::array<Color, 4> colors{};
    // On the diagonal, just inside the curve.
    const int inward = std::min({m_radius * 3 / 10 + 1, Width(m_client) / 2, Height(m_client) / 2});
    // The order is top left, top right, bottom left, bottom right. A layered window skips the loop
    // and keeps transparent colours.
    for (size_t i = 0; i < colors.size() && !m_layered; ++i) {
        const int x = i % 2 ? m_client.right - 1 - inward : inward;
        const int y = i / 2 ? m_client.bottom - 1 - inward : inward;
        colors[i] = WithAlpha(PixelAt(std::max(x, 0), std::max(y, 0)), 255);
    }
    // The exchange stands first so that the colours are stored even when the radius is 0.
    const bool changed = std::exchange(m_cornerColors, colors) != colors && m_radius > 0;
    // The first painting is reported whatever the colours are, later ones only if a rounded
    // window's corners changed. The flag is set before the callback runs.
    if ((!std::exchange(m_hasPainted, true) || changed) && m_cornersPainted)
        m_cornersPainted();
}

} // namespace ui
