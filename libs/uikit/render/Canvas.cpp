#include "uikit/render/Canvas.h"

#include <array>
#include <limits>
#include <numbers>

#include "base/Encoding.h"
#include "uikit/render/ImageCache.h"

namespace ui {
namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;

void BlendSpan(Pixel* row, int count, Pixel pixel) {
    if (AlphaOf(pixel) == 255)
        std::fill_n(row, count, pixel);
    else if (pixel != 0)
        std::transform(row, row + count, row, [pixel](Pixel under) { return Over(pixel, under); });
}

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

float DistanceToSegment(PointF point, PointF from, PointF to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float along = ((point.x - from.x) * dx + (point.y - from.y) * dy) / std::max(dx * dx + dy * dy, 1e-6f);
    const float t = std::clamp(along, 0.0f, 1.0f);
    return Length(point.x - from.x - t * dx, point.y - from.y - t * dy);
}

// Lays a picture's pixels over the surface, recoloured and faded as asked.
struct PixelBlender {
    bool hasAlpha;
    unsigned fade;
    Pixel tint;

    void operator()(Pixel source, Pixel& target) const {
        if (!hasAlpha)
            source = WithAlpha(source, 255);
        if (tint != 0)
            source = Fade(tint, AlphaOf(source));
        if (fade < 255)
            source = Fade(source, fade);
        if (source != 0)
            target = AlphaOf(source) == 255 ? source : Over(source, target);
    }
};

// Which pixel of a picture serves `at`, when only what lies between the two margins is stretched.
int PatchSource(int at, int destLength, int sourceLength, int before, int after) {
    if (at < before)
        return std::min(at, sourceLength - 1);
    if (at >= destLength - after)
        return std::max(sourceLength - (destLength - at), 0);
    const int middle = std::max(sourceLength - before - after, 1);
    return std::min(before + (at - before) * middle / (destLength - before - after), sourceLength - 1);
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

RECT Times(const RECT& rect, float factor) {
    const auto times = [factor](LONG value) { return Round(static_cast<float>(value) * factor); };
    return {times(rect.left), times(rect.top), times(rect.right), times(rect.bottom)};
}

// The largest size of the proportions of `shape` that fits `room`.
SIZE Fitted(SIZE shape, SIZE room) {
    if (static_cast<long long>(shape.cx) * room.cy > static_cast<long long>(room.cx) * shape.cy)
        return {room.cx, std::max(1, MulDiv(shape.cy, room.cx, shape.cx))};
    return {std::max(1, MulDiv(shape.cx, room.cy, shape.cy)), room.cy};
}

SIZE SizeOf(const RECT& rect) {
    return {Width(rect), Height(rect)};
}

void WriteText(HDC dc, std::wstring_view text, POINT at, const RECT& clip, HFONT font, Color color) {
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE | TA_LEFT);
    SetTextColor(dc, ToColorRef(color));
    ExtTextOutW(dc, at.x, at.y, ETO_CLIPPED, &clip, text.data(), static_cast<UINT>(text.size()), nullptr);
}

// Whether ClearType is at work, which neither the font's quality nor the system's setting tells for certain.
// Without it GDI draws dark text thin and light text bold, and our own blending looks better.
bool DrawsSubpixelText() {
    static const bool subpixel = [] {
        constexpr RECT kArea{0, 0, 32, 32};
        Surface sample;
        if (!sample.Reserve(SizeOf(kArea)))
            return false;
        WriteText(sample.Dc(), L"W", {4, 24}, kArea, Fonts(CDPI()).Handle(kDefaultFont), kWhite);
        GdiFlush();
        return std::any_of(sample.Row(0), sample.Row(kArea.bottom),
                           [](Pixel lit) { return (lit >> 16 & 0xFF) != (lit & 0xFF); });
    }();
    return subpixel;
}

// GDI brightens the edges of white text; this takes most of that back.
unsigned GlyphCoverage(Pixel lit) {
    static const auto table = [] {
        std::array<std::uint8_t, 256> levels{};
        for (size_t i = 0; i < levels.size(); ++i)
            levels[i] = static_cast<std::uint8_t>(
                Round(255 * std::pow(static_cast<float>(i) / 255, DrawsSubpixelText() ? 1.2f : 1.8f)));
        return levels;
    }();
    return table[((lit >> 16 & 0xFF) + 2 * (lit >> 8 & 0xFF) + (lit & 0xFF)) / 4];
}

// No character is wider than its line is high.
RECT RunBounds(std::wstring_view text, POINT baselineStart, int lineHeight) {
    const auto right = static_cast<LONG>(
        std::min<long long>(baselineStart.x + (std::ssize(text) + 1) * lineHeight, std::numeric_limits<LONG>::max()));
    return {baselineStart.x - lineHeight, baselineStart.y - lineHeight, right, baselineStart.y + lineHeight / 2};
}

} // namespace

template <class Visit>
void Canvas::Clip::ForEachCornerPixel(Visit visit) {
    const auto& [rect, radii] = m_shape;
    if (radii.Largest() == 0)
        return;
    m_canvas.Touch(rect);
    m_canvas.SyncWithGdi();
    const RECT corners[] = {
        AlignedIn(rect, {radii.topLeft, radii.topLeft}, Align::Start, Align::Start),
        AlignedIn(rect, {radii.topRight, radii.topRight}, Align::End, Align::Start),
        AlignedIn(rect, {radii.bottomRight, radii.bottomRight}, Align::End, Align::End),
        AlignedIn(rect, {radii.bottomLeft, radii.bottomLeft}, Align::Start, Align::End),
    };
    for (const RECT& corner : corners) {
        const RECT area = Intersect(corner, m_outer);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                visit(m_canvas.m_surface.Row(y)[x], x, y);
        }
    }
}

Canvas::Clip::Clip(Canvas& canvas, const RECT& rect, const CornerRadii& radii)
    : m_canvas(canvas), m_outer(canvas.m_clip), m_shape(rect, radii) {
    canvas.m_clip = Intersect(m_outer, rect);
    ForEachCornerPixel([this](Pixel pixel, int, int) { m_underCorners.push_back(pixel); });
}

Canvas::Clip::~Clip() {
    auto under = m_underCorners.begin();
    ForEachCornerPixel([&](Pixel& pixel, int x, int y) { pixel = Mix(*under++, pixel, m_shape.Coverage(x, y)); });
    m_canvas.m_clip = m_outer;
}

Canvas::Canvas(const Surface& surface, const RECT& clip, CDPI dpi, bool keepsAlpha)
    : m_surface(surface), m_clip(Intersect(clip, surface.Bounds())), m_dpi(dpi), m_keepsAlpha(keepsAlpha) {}

Canvas::~Canvas() {
    SyncWithGdi();
}

HDC Canvas::Dc() {
    Touch(m_clip);
    SyncWithGdi();
    m_savedDc = SaveDC(m_surface.Dc());
    IntersectClipRect(m_surface.Dc(), m_clip.left, m_clip.top, m_clip.right, m_clip.bottom);
    m_gdiPending = true;
    return m_surface.Dc();
}

void Canvas::Touch(const RECT& bounds) {
    if (m_picture && !IsEmpty(Intersect(Intersect(bounds, m_clip), m_picture->area)))
        CommitPicture();
}

void Canvas::CommitPicture() {
    SyncWithGdi();
    const Picture picture = *std::exchange(m_picture, std::nullopt);
    const RECT& area = picture.area;
    for (int y = area.top; y < area.bottom; ++y)
        std::copy_n(picture.topRow + (y - picture.dest.top) * picture.stride + (area.left - picture.dest.left),
                    Width(area), m_surface.Row(y) + area.left);
}

void Canvas::SyncWithGdi() {
    if (m_savedDc != 0)
        RestoreDC(m_surface.Dc(), std::exchange(m_savedDc, 0));
    if (std::exchange(m_gdiPending, false))
        GdiFlush();
}

template <class Coverage>
void Canvas::Shade(const RECT& bounds, Color color, Coverage coverage) {
    Touch(bounds);
    SyncWithGdi();
    const RECT area = Intersect(bounds, m_clip);
    const Pixel pixel = Premultiply(color);
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* row = m_surface.Row(y);
        for (int x = area.left; x < area.right; ++x) {
            const PointF centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            row[x] = Over(Fade(pixel, coverage(centre)), row[x]);
        }
    }
}

// Coverage varies only within `rim` pixels of the rectangle's sides, so the middle is one span.
template <class Coverage>
void Canvas::ShadeRow(int y, const RECT& rect, int rim, Pixel pixel, Coverage coverage) {
    Pixel* row = m_surface.Row(y);
    const int left = std::max(rect.left, m_clip.left);
    const int right = std::min(rect.right, m_clip.right);
    const int middleLeft = std::clamp<int>(rect.left + rim, left, right);
    const int middleRight = std::clamp<int>(rect.right - rim, middleLeft, right);
    for (int x = left; x < middleLeft; ++x)
        row[x] = Over(Fade(pixel, coverage(x)), row[x]);
    BlendSpan(row + middleLeft, middleRight - middleLeft, Fade(pixel, coverage(middleLeft)));
    for (int x = middleRight; x < right; ++x)
        row[x] = Over(Fade(pixel, coverage(x)), row[x]);
}

void Canvas::Fill(const RECT& rect, Color color, const CornerRadii& radii, Color bottomColor) {
    const RECT area = Intersect(rect, m_clip);
    if (IsEmpty(area) || (AlphaOf(color) == 0 && AlphaOf(bottomColor) == 0))
        return;
    Touch(area);
    SyncWithGdi();
    const RoundRect shape(rect, radii);
    const int radius = shape.radii.Largest();
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel pixel = Premultiply(color);
        if (bottomColor != 0)
            pixel = Mix(pixel, Premultiply(bottomColor), (y - rect.top) * 255 / std::max(Height(rect) - 1, 1));
        const bool curved = y < rect.top + radius || y >= rect.bottom - radius;
        ShadeRow(y, rect, curved ? radius : 0, pixel, [&](int x) { return shape.Coverage(x, y); });
    }
}

void Canvas::Stroke(const RECT& rect, int width, Color color, const CornerRadii& radii) {
    const RECT area = Intersect(rect, m_clip);
    if (IsEmpty(area) || width <= 0 || AlphaOf(color) == 0)
        return;
    const RoundRect outer(rect, radii);
    const RoundRect inner = outer.Inset(width);
    const int radius = std::max(outer.radii.Largest(), width);
    // Only the rim is drawn, so a picture inside it stays the window's.
    Touch({rect.left, rect.top, rect.right, rect.top + radius});
    Touch({rect.left, rect.bottom - radius, rect.right, rect.bottom});
    Touch({rect.left, rect.top, rect.left + radius, rect.bottom});
    Touch({rect.right - radius, rect.top, rect.right, rect.bottom});
    SyncWithGdi();
    for (int y = area.top; y < area.bottom; ++y) {
        const bool curved = y < rect.top + radius || y >= rect.bottom - radius;
        ShadeRow(y, rect, curved ? radius : width, Premultiply(color), [&](int x) {
            const unsigned covered = outer.Coverage(x, y);
            return covered - std::min(covered, inner.Coverage(x, y));
        });
    }
}

void Canvas::DrawPolyline(std::initializer_list<PointF> points, float width, Color color) {
    RECT bounds{};
    for (const PointF point : points)
        bounds = Union(bounds, Deflate(RectAt(Round(point.x), Round(point.y), 0, 0), Margins(-Round(width) - 1)));
    Shade(bounds, color, [&](PointF centre) {
        float distance = width + 1;
        for (const PointF* to = points.begin() + 1; to < points.end(); ++to)
            distance = std::min(distance, DistanceToSegment(centre, to[-1], *to));
        return EdgeCoverage(width / 2 - distance);
    });
}

void Canvas::DrawArc(const RECT& square, float width, float start, float sweep, Color color) {
    if (sweep <= 0)
        return;
    const float radius = static_cast<float>(std::min(Width(square), Height(square))) / 2;
    const float middle = (start + sweep / 2) * kDegree;
    Shade(square, color, [&](PointF centre) {
        const float dx = centre.x - static_cast<float>(square.left + square.right) / 2;
        const float dy = centre.y - static_cast<float>(square.top + square.bottom) / 2;
        const float distance = Length(dx, dy);
        float depth = radius - distance;
        if (width < radius)
            depth = std::min(depth, distance - (radius - width));
        if (sweep < 360) {
            const float offMiddle = std::abs(std::remainder(std::atan2(dx, -dy) - middle, 360 * kDegree));
            depth = std::min(depth, (sweep / 2 * kDegree - offMiddle) * distance);
        }
        return EdgeCoverage(depth);
    });
}

void Canvas::Blit(const Pixel* topRow, ptrdiff_t stride, const RECT& dest) {
    Touch(dest);
    SyncWithGdi();
    const RECT area = Intersect(dest, m_clip);
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* source = topRow + (y - dest.top) * stride + (area.left - dest.left);
        Pixel* target = m_surface.Row(y) + area.left;
        if (m_keepsAlpha)
            std::transform(source, source + Width(area), target, [](Pixel pixel) { return WithAlpha(pixel, 255); });
        else
            std::copy_n(source, Width(area), target);
    }
}

void Canvas::Present(const Pixel* topRow, ptrdiff_t stride, const RECT& dest, std::shared_ptr<const void> keeper) {
    if (!m_presentsToWindow || stride <= 0)
        return Blit(topRow, stride, dest);
    if (m_picture)
        CommitPicture();
    const RECT area = Intersect(dest, m_clip);
    if (!IsEmpty(area))
        m_picture = Picture{topRow, stride, dest, area, std::move(keeper)};
}

void Canvas::DrawBitmap(const Bitmap& bitmap, POINT at, int fade, Color tint) {
    const RECT dest = RectAt(at.x, at.y, bitmap.width, bitmap.height);
    if (!bitmap.hasAlpha && fade >= 255 && tint == 0)
        return Blit(bitmap.pixels.data(), bitmap.width, dest);
    Touch(dest);
    SyncWithGdi();
    const PixelBlender blend{bitmap.hasAlpha, static_cast<unsigned>(std::max(fade, 0)), Premultiply(tint)};
    const RECT area = Intersect(dest, m_clip);
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* source = bitmap.Row(y - at.y);
        Pixel* target = m_surface.Row(y);
        for (int x = area.left; x < area.right; ++x)
            blend(source[x - at.x], target[x]);
    }
}

void Canvas::DrawPatches(const Bitmap& bitmap, const RECT& corner, const RECT& dest, int fade, Color tint) {
    Touch(dest);
    SyncWithGdi();
    const PixelBlender blend{bitmap.hasAlpha, static_cast<unsigned>(std::max(fade, 0)), Premultiply(tint)};
    const RECT area = Intersect(dest, m_clip);
    std::vector<int> columns;
    for (int x = area.left; x < area.right; ++x)
        columns.push_back(PatchSource(x - dest.left, Width(dest), bitmap.width, corner.left, corner.right));
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* source =
            bitmap.Row(PatchSource(y - dest.top, Height(dest), bitmap.height, corner.top, corner.bottom));
        Pixel* target = m_surface.Row(y) + area.left;
        for (const int column : columns)
            blend(source[column], *target++);
    }
}

bool Canvas::DrawImage(const ImageSpec& spec, const RECT& frame, HMODULE module) {
    Image* image = spec.file.empty() ? nullptr : ImageCache::Instance().Find(spec.file, m_dpi, module);
    if (!image)
        return false;
    const RECT whole{0, 0, image->Pixels().width, image->Pixels().height};
    RECT part = spec.source ? Intersect(Times(*spec.source, image->Density()), whole) : whole;
    RECT dest = spec.dest ? Offset(m_dpi.Scale(*spec.dest), frame.left, frame.top) : frame;
    if (IsEmpty(part) || IsEmpty(Intersect(dest, m_clip)))
        return true;

    const RECT scaled = Times({0, 0, Width(part), Height(part)}, m_dpi.GetFactor() / image->Density());
    const SIZE natural{std::max(Width(scaled), 1), std::max(Height(scaled), 1)};
    if (!SameRect(spec.corner, {})) {
        DrawPatches(image->Resampled(part, natural), m_dpi.Scale(spec.corner), dest, spec.fade, spec.tint);
        return true;
    }
    // Rounding can leave a picture one pixel off its place's size; filtering it again for that would blur it.
    const bool almostFits = natural.cx <= Width(dest) && natural.cy <= Height(dest) && Width(dest) - natural.cx <= 1 &&
                            Height(dest) - natural.cy <= 1 && image->Density() != 1;
    if (spec.fit == ImageFit::Center || almostFits)
        dest = CenteredIn(dest, natural);
    else if (spec.fit == ImageFit::Contain)
        dest = CenteredIn(dest, Fitted(SizeOf(part), SizeOf(dest)));
    else if (spec.fit == ImageFit::Cover)
        part = CenteredIn(part, Fitted(SizeOf(dest), SizeOf(part)));
    DrawBitmap(image->Resampled(part, SizeOf(dest)), {dest.left, dest.top}, spec.fade, spec.tint);
    return true;
}

bool Canvas::DrawImage(std::string_view image, const RECT& frame) {
    const std::optional<ImageSpec> spec = ImageSpec::Parse(image);
    return spec && DrawImage(*spec, frame);
}

void Canvas::DrawString(std::string_view text, const RECT& rect, const TextStyle& style) {
    const TextLimits limits{.width = Width(rect), .height = Height(rect), .wrap = style.wrap, .ellipsis = true};
    DrawLayout(LayOutText({{U2W(text), style.font}}, limits, Fonts(m_dpi)), rect, style);
}

void Canvas::DrawLayout(const TextLayout& layout, const RECT& rect, const TextStyle& style) {
    for (const TextLine& line : layout.lines) {
        const RECT place = LineRect(layout, line, rect, style.align, style.valign);
        if (place.bottom <= m_clip.top || place.top >= m_clip.bottom)
            continue;
        for (const auto& [run, left, width] : line.pieces)
            DrawRun(run.text, {place.left + left, place.top + line.baseline}, run.font,
                    run.color.value_or(style.color));
    }
}

void Canvas::DrawRun(std::wstring_view text, POINT baselineStart, int font, Color color) {
    if (text.empty() || IsEmpty(m_clip))
        return;
    if (AlphaOf(color) == 0)
        color = WithAlpha(color, 255);
    if (m_keepsAlpha || AlphaOf(color) < 255 || !DrawsSubpixelText())
        return DrawRunThroughMask(text, baselineStart, font, color);
    Touch(RunBounds(text, baselineStart, Fonts(m_dpi).LineHeight(font)));
    if (m_savedDc != 0)
        SyncWithGdi();
    WriteText(m_surface.Dc(), text, baselineStart, m_clip, Fonts(m_dpi).Handle(font), color);
    m_gdiPending = true;
}

// GDI knows no alpha: it writes white on black elsewhere, and that is used as coverage.
void Canvas::DrawRunThroughMask(std::wstring_view text, POINT baselineStart, int font, Color color) {
    static Surface mask;
    const Fonts fonts(m_dpi);
    const RECT area = Intersect(RunBounds(text, baselineStart, fonts.LineHeight(font)), m_clip);
    if (IsEmpty(area) || !mask.Reserve(SizeOf(area)))
        return;
    Touch(area);
    const RECT used = Offset(area, -area.left, -area.top);
    mask.Fill(used, 0);
    WriteText(mask.Dc(), text, {baselineStart.x - area.left, baselineStart.y - area.top}, used, fonts.Handle(font),
              kWhite);
    GdiFlush();
    SyncWithGdi();
    const Pixel ink = Premultiply(color);
    for (int y = 0; y < used.bottom; ++y) {
        const Pixel* lit = mask.Row(y);
        Pixel* target = m_surface.Row(area.top + y) + area.left;
        for (int x = 0; x < used.right; ++x) {
            if (lit[x] != 0)
                target[x] = Over(Fade(ink, GlyphCoverage(lit[x])), target[x]);
        }
    }
}

RECT LineRect(const TextLayout& layout, const TextLine& line, const RECT& rect, Align align, Align valign) {
    // Text that is too large shows its beginning; a single line stays centred even then.
    const int left = std::max(0, AlignedOffset(align, Width(rect), line.width));
    const int top = AlignedOffset(valign, Height(rect), layout.height);
    return RectAt(rect.left + left, rect.top + (layout.lines.size() > 1 ? std::max(0, top) : top) + line.top,
                  line.width, line.height);
}

} // namespace ui
