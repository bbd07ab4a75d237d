#include "recorder/WindowCapture.h"

#include "base/Handles.h"

#include <libyuv.h>

#include <vector>

namespace playkit {
namespace {

constexpr int kBytesPerPixel = 4;

std::optional<RECT> CaptureRectOf(HWND window) {
    RECT frame{};
    RECT client{};
    if (!GetWindowRect(window, &frame) || !GetClientRect(window, &client))
        return std::nullopt;
    const RECT rect = CaptureRect(frame, client);
    if (rect.right - rect.left < 2 || rect.bottom - rect.top < 2)
        return std::nullopt;
    return rect;
}

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Pixels(int width, int height)
        : width(width), height(height), bytes(static_cast<size_t>(width) * height * kBytesPerPixel) {}
    int Stride() const { return width * kBytesPerPixel; }
};

void DrawPointer(HDC target, const RECT& rect) {
    CURSORINFO pointer{.cbSize = sizeof(CURSORINFO)};
    ICONINFO icon{};
    if (!GetCursorInfo(&pointer) || !(pointer.flags & CURSOR_SHOWING) || !GetIconInfo(pointer.hCursor, &icon))
        return;
    DrawIconEx(target, pointer.ptScreenPos.x - rect.left - static_cast<int>(icon.xHotspot),
               pointer.ptScreenPos.y - rect.top - static_cast<int>(icon.yHotspot), pointer.hCursor, 0, 0, 0, nullptr,
               DI_NORMAL);
    if (icon.hbmMask)
        DeleteObject(icon.hbmMask);
    if (icon.hbmColor)
        DeleteObject(icon.hbmColor);
}

// The window's pixels, top row first.
std::optional<Pixels> Draw(HWND window, const RECT& rect) {
    POINT client{};
    ClientToScreen(window, &client);
    Pixels pixels(rect.right - rect.left, rect.bottom - rect.top);
    const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                          .biWidth = pixels.width,
                                          .biHeight = -pixels.height,
                                          .biPlanes = 1,
                                          .biBitCount = 32,
                                          .biCompression = BI_RGB}};
    const base::WindowDc source(window);
    const base::UniqueMemoryDc target(CreateCompatibleDC(source.get()));
    void* bits = nullptr;
    const base::UniqueBitmap bitmap(CreateDIBSection(source.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!source.get() || !target || !bitmap || !bits)
        return std::nullopt;
    const base::ScopedSelect selected(target.get(), bitmap.get());
    if (!BitBlt(target.get(), 0, 0, pixels.width, pixels.height, source.get(), rect.left - client.x,
                rect.top - client.y, SRCCOPY))
        return std::nullopt;
    DrawPointer(target.get(), rect);
    GdiFlush();
    std::copy_n(static_cast<const std::uint8_t*>(bits), pixels.bytes.size(), pixels.bytes.data());
    return pixels;
}

} // namespace

RECT CaptureRect(const RECT& window, const RECT& client) {
    const int width = (client.right - client.left) / 4 * 4;
    const int border = ((window.right - window.left) - (client.right - client.left)) / 2;
    const int left = window.left + border;
    return {left, window.top, left + width, window.bottom - border};
}

SIZE CanvasSize(SIZE capture) {
    return {capture.cx + capture.cx % 2, capture.cy + capture.cy % 2};
}

WindowCapture::WindowCapture(HWND window) : m_window(window) {
    if (const auto rect = CaptureRectOf(window)) {
        m_size = {rect->right - rect->left, rect->bottom - rect->top};
        m_portrait = m_size.cy >= m_size.cx;
    }
}

std::optional<Picture> WindowCapture::Grab() const {
    const auto rect = CaptureRectOf(m_window);
    std::optional<Pixels> drawn = rect ? Draw(m_window, *rect) : std::nullopt;
    if (!drawn || m_size.cx < 2)
        return std::nullopt;

    // A window that has turned is turned back: clockwise when the recording began upright.
    if ((drawn->height >= drawn->width) != m_portrait) {
        Pixels turned(drawn->height, drawn->width);
        libyuv::ARGBRotate(drawn->bytes.data(), drawn->Stride(), turned.bytes.data(), turned.Stride(), drawn->width,
                           drawn->height, m_portrait ? libyuv::kRotate90 : libyuv::kRotate270);
        drawn = std::move(turned);
    }
    if (drawn->width != m_size.cx || drawn->height != m_size.cy) {
        Pixels scaled(m_size.cx, m_size.cy);
        libyuv::ARGBScale(drawn->bytes.data(), drawn->Stride(), drawn->width, drawn->height, scaled.bytes.data(),
                          scaled.Stride(), scaled.width, scaled.height, libyuv::kFilterBilinear);
        drawn = std::move(scaled);
    }
    Picture picture(m_size.cx, m_size.cy);
    libyuv::ARGBToI420(drawn->bytes.data(), drawn->Stride(), picture.Y(), picture.width, picture.U(),
                       picture.ChromaStride(), picture.V(), picture.ChromaStride(), picture.width, picture.height);
    return picture;
}

} // namespace playkit
