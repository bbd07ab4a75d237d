/*
 * Builds each frame in layers: the background, the drifting grain when there is motion, the
 * touches, and last the dashes that spell the frame number. The background is cached in two steps,
 * an upright home screen without texts and a copy with texts that is turned into the portrait
 * frame, so most frames start with a plain copy. Touches and dashes are placed in the canvas units
 * of m_frame, while background and grain work on raw pixels.
 */
#include "device/Screen.h"

#include "base/Text.h"
#include "device/ScreenMarks.h"

#include <libyuv.h>

#include <algorithm>
#include <random>
#include <utility>

namespace sim {
namespace {

constexpr int kBytesPerPixel = sizeof(Color);

std::uint8_t* Bytes(Color* pixels) {
    return reinterpret_cast<std::uint8_t*>(pixels);
}

HomeTexts TextsNow(const Scene& scene) {
    constexpr const char* kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {scene.typedText, base::Format("%02d:%02d", now.wHour, now.wMinute),
            base::Format("%d月%d日  星期%s", now.wMonth, now.wDay, kWeekdays[now.wDayOfWeek])};
}

} // namespace

std::span<const Color> Screen::Render(const Scene& scene, std::uint16_t frameNumber) {
    UpdateBackground(scene);
    // Later layers draw straight into m_frame, so without a fresh copy they would pile up from
    // frame to frame.
    std::ranges::copy(m_background, m_frame.Pixels().begin());
    if (scene.motion)
        AddGrain(frameNumber);
    DrawTouches(scene);
    // Drawn last, so that neither grain nor a touch covers the dashes that ReadScreen samples.
    DrawFrameNumber(frameNumber, scene.rotation);
    return m_frame.Pixels();
}

void Screen::UpdateBackground(const Scene& scene) {
    HomeTexts texts = TextsNow(scene);
    // A turn may swap width and height, so the kept home screen no longer fits. With the rotation
    // unchanged, only a new text leads to a redraw; the clock shows minutes, so an idle scene
    // redraws about once a minute.
    if (std::exchange(m_rotation, scene.rotation) != scene.rotation)
        m_home.clear();
    else if (texts == m_texts)
        return;
    m_texts = std::move(texts);

    // For a 720 x 1280 frame and rotation 1, the upright canvas is 1280 x 720, and the quarter
    // turn below brings it back to 720 x 1280.
    const bool sideways = m_rotation % 2 != 0;
    const int width = sideways ? m_height : m_width;
    const int height = sideways ? m_width : m_height;
    Canvas upright(width, height);
    if (m_home.empty()) {
        DrawHomeScreen(upright, scene.padCode);
        m_home.assign(upright.Pixels().begin(), upright.Pixels().end());
    } else {
        std::ranges::copy(m_home, upright.Pixels().begin());
    }
    DrawHomeTexts(upright, m_texts);
    m_background.resize(upright.Pixels().size());
    // libyuv's rotation modes are the degrees themselves, so the rotation must be 0 to 3.
    libyuv::ARGBRotate(Bytes(upright.Pixels().data()), width * kBytesPerPixel, Bytes(m_background.data()),
                       m_width * kBytesPerPixel, width, height, static_cast<libyuv::RotationMode>(m_rotation * 90));
}

void Screen::AddGrain(std::uint16_t frameNumber) {
    constexpr int kDriftRows = 256;
    if (m_grain.empty()) {
        constexpr int kCell = 8;
        const int rows = m_height + kDriftRows;
        const int cellsAcross = m_width / kCell + 1;
        const int cellsDown = rows / kCell + 1;
        std::vector<Color> cells(static_cast<std::size_t>(cellsAcross) * cellsDown);
        std::minstd_rand random;
        // Greys from 0 to 27 with no alpha. The default seed gives the same grain on every run,
        // and 27 stays well below the tolerance of 60 with which ReadTurned accepts the marker's
        // colour.
        std::ranges::generate(cells, [&] { return static_cast<Color>(random() % 28) * 0x010101; });
        m_grain.resize(static_cast<std::size_t>(m_width) * rows);
        libyuv::ARGBScale(Bytes(cells.data()), cellsAcross * kBytesPerPixel, cellsAcross, cellsDown,
                          Bytes(m_grain.data()), m_width * kBytesPerPixel, m_width, rows, libyuv::kFilterBilinear);
    }
    // The grain moves three rows a frame: frame 100 starts at row 300 % 256 = 44. The start is at
    // most 255, so the 256 spare rows keep the read inside m_grain.
    const std::size_t firstRow = frameNumber * 3 % kDriftRows;
    const int stride = m_width * kBytesPerPixel;
    std::uint8_t* frame = Bytes(m_frame.Pixels().data());
    libyuv::ARGBAdd(frame, stride, Bytes(&m_grain[firstRow * m_width]), stride, frame, stride, m_width, m_height);
}

void Screen::DrawTouches(const Scene& scene) {
    for (const Point touch : scene.touches) {
        const Point centre{touch.x * m_frame.Width(), touch.y * m_frame.Height()};
        if (scene.touching)
            m_frame.Disc(centre, 22, WithAlpha(0xFFFFFF, 0.35F));
        m_frame.Disc(centre, 7.5, WithAlpha(0, 0.25F));
        m_frame.Disc(centre, 6, 0xFFFFFFFF);
    }
}

void Screen::DrawFrameNumber(std::uint16_t frameNumber, int rotation) {
    const bool sideways = rotation % 2 != 0;
    const float width = sideways ? m_frame.Height() : m_frame.Width();
    const float height = sideways ? m_frame.Width() : m_frame.Height();
    for (int index = 0; index < kDashCount; ++index) {
        const Box dash = DashBox(index, width, height);
        // The centre is turned, not the corner, because a turn makes another corner the top left
        // one. Sideways, a dash of 7 x 5 becomes 5 x 7.
        const Point centre =
            TurnClockwise({(dash.left + dash.width / 2) / width, (dash.top + dash.height / 2) / height}, rotation);
        const Point size = sideways ? Point{dash.height, dash.width} : Point{dash.width, dash.height};
        m_frame.RoundBox(
            {centre.x * m_frame.Width() - size.x / 2, centre.y * m_frame.Height() - size.y / 2, size.x, size.y}, 2.5,
            WithAlpha(0xFFFFFF, IsDashLit(index, frameNumber) ? 0.9F : 0.14F));
    }
}

} // namespace sim
