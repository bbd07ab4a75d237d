#include "window/VideoImageUI.h"

#include "base/Log.h"
#include "base/MessageWindow.h"
#include "window/PlayGeometry.h"

namespace playkit {
namespace {

constexpr ui::Color kBandColor = 0xFF000000;
constexpr ui::Color kEditingVeil = 0xB2000000;

// Pixels that nobody else holds, to be written. A buffer still shown by a paint is left to it.
void MakeWritable(std::shared_ptr<std::vector<std::uint32_t>>& pixels) {
    if (!pixels || pixels.use_count() > 1)
        pixels = std::make_shared<std::vector<std::uint32_t>>();
    // The other holder's reads come before its release.
    std::atomic_thread_fence(std::memory_order_acquire);
}

} // namespace

CVideoImageUI::CVideoImageUI(const PlayState& state, MouseTouch& mouse, KeyMapping& mapping, Listener& listener)
    : m_state(state), m_mouse(mouse), m_mapping(mapping), m_listener(listener) {
    SetName("video");
    AddLayout("PadViewer/xml/VideoPlaceholder.xml");
    SetMouseChildEnabled(false);
}

void CVideoImageUI::ReleasePicture() {
    m_session.Renew();
    // Frees the decoder's picture.
    m_pictures.Exchange({});
    m_unseenFrames = 0;
    m_hasPicture = false;
    m_view = {};
    GetItemAt(0)->SetVisible(true);
    Invalidate();
}

void CVideoImageUI::onScreenRotation(int rotation) {
    m_deviceRotation = rotation;
    CMessageWindow::instance().PostTask(m_session, [this, rotation] {
        TS_LOG_WARNING("%s, rotation = %d", m_state.pad.padCode.c_str(), rotation);
        m_listener.OnDeviceTurned(rotation % 2 == 0 ? ScreenDirect::Portrait : ScreenDirect::Landscape);
    });
}

void CVideoImageUI::render(const YuvPicture& picture) {
    const std::optional<Form> wanted = m_pictures.Lock()->wanted;
    if (wanted) {
        MakeWritable(m_streamPixels);
        m_streamScaler.Render(picture, wanted->shown, wanted->rotation, *m_streamPixels);
    }
    YuvPicture former; // freed outside the lock
    std::optional<Place> paintedAt;
    {
        const auto pictures = m_pictures.Lock();
        former = std::exchange(pictures->newest, picture);
        ++pictures->newestSerial;
        if (wanted) {
            pictures->pixels.swap(m_streamPixels);
            pictures->form = *wanted;
            pictures->serial = pictures->newestSerial;
        }
        // Read with the newest picture: a paint that has not yet noted its place shows this frame itself.
        paintedAt = pictures->paintedAt;
    }
    // The window's thread sees it at its next look at its queue, after the input that waits there, with no task to run
    // and no paint of its own asked for. The first frame goes through the UI thread, which uncovers the picture.
    if (paintedAt)
        InvalidateRect(paintedAt->window, &paintedAt->area, FALSE);
    else if (m_unseenFrames++ == 0)
        CMessageWindow::instance().PostTask(m_session, [this] { ShowNewFrame(); });
}

void CVideoImageUI::ShowNewFrame() {
    const bool isFirst = !std::exchange(m_hasPicture, true);
    if (isFirst)
        GetItemAt(0)->SetVisible(false);

    // A frame that comes before this paint has noted the picture's place wakes this thread again.
    m_unseenFrames = 0;
    Invalidate();
    GetManager()->PaintNow();

    if (isFirst)
        m_listener.OnFirstFrame();
}

void CVideoImageUI::DoPaint(ui::Canvas& canvas) {
    const RECT area = m_state.fullScreen ? FullScreenPicture(GetPos(), m_state.screenDirect) : GetPos();
    if (!m_hasPicture || ui::IsEmpty(area) || !PaintPicture(canvas, area))
        CHorizontalLayoutUI::DoPaint(canvas);
    PaintBands(canvas, area);
    if (m_mapping.IsEditing())
        canvas.Fill(area, kEditingVeil);
}

// The stream's thread has mostly made the pixels already. What it made in another form, such as while the window is
// resized, is made again here from the newest picture.
bool CVideoImageUI::PaintPicture(ui::Canvas& canvas, const RECT& area) {
    const Form form{{ui::Width(area), ui::Height(area)}, PictureRotation(m_state.screenDirect, m_deviceRotation)};
    const auto pictures = m_pictures.Lock();
    pictures->wanted = form;
    const YuvPicture& newest = pictures->newest;
    if (pictures->form != form || pictures->serial != pictures->newestSerial) {
        if (!newest.keeper)
            return false;
        MakeWritable(pictures->pixels);
        m_scaler.Render(newest, form.shown, form.rotation, *pictures->pixels);
        pictures->form = form;
        pictures->serial = pictures->newestSerial;
    }
    m_view = {{area.left, area.top}, form.shown, {newest.width, newest.height}, form.rotation};
    if (GetManager()->IsLayered())
        pictures->paintedAt.reset();
    else
        pictures->paintedAt = Place{GetManager()->GetPaintWindow(), area};
    canvas.Present(pictures->pixels->data(), form.shown.width, area, pictures->pixels);
    return true;
}

void CVideoImageUI::PaintBands(ui::Canvas& canvas, const RECT& picture) const {
    const RECT& all = GetPos();
    canvas.Fill({all.left, all.top, all.right, picture.top}, kBandColor);
    canvas.Fill({all.left, picture.bottom, all.right, all.bottom}, kBandColor);
    canvas.Fill({all.left, picture.top, picture.left, picture.bottom}, kBandColor);
    canvas.Fill({picture.right, picture.top, all.right, picture.bottom}, kBandColor);
}

void CVideoImageUI::DoEvent(const ui::TEventUI& event) {
    const player::Point point{event.point.x, event.point.y};
    if (event.type == ui::EventType::RButtonDown && m_mapping.IsEditing()) {
        POINT screen = event.point;
        ClientToScreen(GetManager()->GetPaintWindow(), &screen);
        // After the click, so that the new key keeps the keyboard.
        CMessageWindow::instance().PostTask(GetManager()->GetPaintWindow(),
                                            [&mapping = m_mapping, screen] { mapping.AddKeyAt(screen); });
    } else if (event.IsPress() && !m_mapping.IsEditing())
        m_mouse.Press(m_view, point);
    else if (event.type == ui::EventType::MouseMove)
        m_mouse.Move(m_view, point);
    else if (event.type == ui::EventType::ButtonUp || event.type == ui::EventType::CaptureLost)
        m_mouse.Lift();
    else
        CHorizontalLayoutUI::DoEvent(event);
}

} // namespace playkit
