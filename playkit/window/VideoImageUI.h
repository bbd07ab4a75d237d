// Shows the device's screen, and makes the mouse a finger on it. A frame is painted as soon as it is decoded.
// UI thread, but for the display's calls, which come from the stream's.
#pragma once

#include "input/MouseTouch.h"
#include "stream/VideoDisplayWinBase.h"
#include "uikit/UiKit.h"
#include "window/PictureScaler.h"

#include <atomic>

namespace playkit {

// The session that fills it must be stopped before it is destroyed.
class CVideoImageUI final : public ui::CHorizontalLayoutUI, public VideoDisplayWinBase {
public:
    class Listener {
    public:
        // Once per session, after it has been painted.
        virtual void OnFirstFrame() = 0;
        virtual void OnDeviceTurned(ScreenDirect direct) = 0;

    protected:
        ~Listener() = default;
    };

    CVideoImageUI(const PlayState& state, MouseTouch& mouse, KeyMapping& mapping, Listener& listener);

    std::string GetClass() const override { return "VideoImageUI"; }
    bool CoversBackground() const override { return m_hasPicture; }

    // As last painted.
    const VideoView& View() const { return m_view; }
    // Back to the placeholder, with the session stopped.
    void ReleasePicture();

private:
    void onScreenRotation(int rotation) override;
    void onRenderer() override;
    void DoEvent(const ui::TEventUI& event) override;
    void DoPaint(ui::Canvas& canvas) override;

    void ShowNewFrame();
    void RenderIfStale(const RECT& area);
    void PaintBands(ui::Canvas& canvas, const RECT& picture) const;

    const PlayState& m_state;
    MouseTouch& m_mouse;
    KeyMapping& m_mapping;
    Listener& m_listener;

    // Renewed between sessions, so that nothing posted by one reaches the next.
    base::Lifetime m_session;
    std::atomic<int> m_deviceRotation = 0;
    // Frames since the UI thread last looked. Only the first of them wakes it.
    std::atomic<int> m_unseenFrames = 0;

    bool m_hasPicture = false;
    PictureScaler m_scaler;
    std::uint64_t m_renderedSerial = 0;
    VideoView m_view;
};

} // namespace playkit
