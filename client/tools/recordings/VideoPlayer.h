// Plays one video file, in practice a screen recording, in a window over its owner, which stays disabled while the
// player runs modally. It shows what its reader hands over: the newest picture, the time left and the position on
// the slider, which the user drags to seek. A forced re-login closes it. UI thread.
#pragma once

#include "recordings/VideoFileReader.h"
#include "shell/WindowBaseUI.h"

namespace recordings {

class VideoPlayer final : public XBaseUI {
public:
    VideoPlayer(HWND owner, std::string path);

    // The picture's name among the kit's images.
    static constexpr const char* kPictureName = "v_img";

private:
    enum class State { Stopped, Playing, Paused };
    struct Newest {
        ui::Bitmap picture;
        std::int64_t positionMs = 0;
    };

    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND window) override;

    void Toggle();
    void Play();
    void SetState(State state);
    void Seek(int value);
    // The window takes the video's size, as far as the screen allows.
    void FitVideo(const VideoInfo& info);
    void ShowNewest();
    void ShowPosition(std::int64_t positionMs);
    void OnEnded(std::optional<ReadFailure> failure);
    // The room for the picture, in device pixels, when the window's client area has that size.
    PictureSize BoxFor(SIZE client) const;

    // These come from the reader's thread.
    VideoFileReader::Events Events();

    const std::string m_path;
    State m_state = State::Stopped;
    std::optional<VideoInfo> m_info;
    // The window has taken the video's size: from then on the picture follows the window's.
    bool m_fitted = false;
    // What the window has around the picture, in device pixels.
    SIZE m_chrome{};
    ui::CControlUI* m_picture = nullptr;
    ui::CSliderUI* m_slider = nullptr;
    ui::CControlUI* m_time = nullptr;
    ui::CLabelUI* m_play = nullptr;
    base::LifetimeToken m_window;
    base::Guarded<std::optional<Newest>> m_newest;
    // Last, so that its thread ends before the rest goes.
    VideoFileReader m_reader{Events()};
};

} // namespace recordings
