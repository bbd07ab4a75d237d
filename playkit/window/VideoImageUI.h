// Shows the device's screen, and makes the mouse a finger on it. A frame is painted as soon as it is decoded: the
// stream's thread scales it to the size last painted, converts it and invalidates the picture, so that the window's
// next paint only puts it up, straight from those pixels wherever nothing lies over them. UI thread, but for the
// display's calls, which come from the stream's.
#pragma once

#include "base/Guarded.h"
#include "input/MouseTouch.h"
#include "stream/VideoDisplay.h"
#include "uikit/UiKit.h"
#include "window/PictureScaler.h"

#include <atomic>
#include <memory>
#include <optional>

namespace playkit {

// The session that fills it must be stopped before it is destroyed.
class CVideoImageUI final : public ui::CHorizontalLayoutUI, public VideoDisplay {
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
    struct Form {
        player::Size shown;
        int rotation = 0;

        bool operator==(const Form&) const = default;
    };
    // What both threads share.
    // Written only by a thread that holds the one reference; a paint keeps one while it shows the pixels.
    using Pixels = std::shared_ptr<std::vector<std::uint32_t>>;
    struct Place {
        HWND window = nullptr;
        RECT area{};
    };
    struct Pictures {
        std::optional<Form> wanted; // as last painted; none before the first paint
        YuvPicture newest;          // kept by its keeper, for a paint in another form
        std::uint64_t newestSerial = 0;
        Pixels pixels; // `newest` or one before, turned and scaled to `form`
        Form form;
        std::uint64_t serial = 0; // of the picture in `pixels`
        // Where the last paint put the picture, for the stream's thread to invalidate; none before the first frame
        // is shown, nor in a layered window, which paints only when its own thread asks.
        std::optional<Place> paintedAt;
    };

    void onScreenRotation(int rotation) override;
    void render(const YuvPicture& picture) override;
    void DoEvent(const ui::TEventUI& event) override;
    void DoPaint(ui::Canvas& canvas) override;

    void ShowNewFrame();
    bool PaintPicture(ui::Canvas& canvas, const RECT& area);
    void PaintBands(ui::Canvas& canvas, const RECT& picture) const;

    const PlayState& m_state;
    MouseTouch& m_mouse;
    KeyMapping& m_mapping;
    Listener& m_listener;

    // Renewed between sessions, so that nothing posted by one reaches the next.
    base::Lifetime m_session;
    std::atomic<int> m_deviceRotation = 0;
    // Frames before the picture's first paint, since the UI thread last looked. Only the first of them wakes it.
    std::atomic<int> m_unseenFrames = 0;

    base::Guarded<Pictures> m_pictures;
    // The stream thread's own.
    PictureScaler m_streamScaler;
    Pixels m_streamPixels;

    bool m_hasPicture = false;
    PictureScaler m_scaler;
    VideoView m_view;
};

} // namespace playkit
