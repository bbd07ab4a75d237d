/*
 * Connects the window's controls to the reader and brings the reader's events over to the UI
 * thread. The handlers run on the reader's thread and post tasks; the window's state is touched
 * only in those tasks. Pictures pass through a slot for one, which a task empties when it runs.
 * The first opening sizes the window to the video, and from then on resizing the window changes
 * the box that pictures are fitted into.
 */
#include "recordings/VideoPlayer.h"

#include "base/MessageWindow.h"
#include "recordings/PlayerPosition.h"
#include "shell/MsgBoxes.h"
#include "shell/ProgramIdentity.h"

namespace recordings {
namespace {

// Unscaled: room for the controls below the picture.
constexpr SIZE kSmallest{320, 240};

struct StateLook {
    const char* text;
    const char* icon;
};

// Stopped, playing, paused: the button offers what a click does.
constexpr StateLook kLooks[] = {
    {"播放", "Recordings/play.png"},
    {"暂停", "Recordings/pause.png"},
    {"播放", "Recordings/play.png"},
};

} // namespace

VideoPlayer::VideoPlayer(HWND owner, std::string path)
    : XBaseUI(owner, "PadViewer/xml/VideoPlayerUI.xml", "VideoPlayer", WS_POPUP | WS_MINIMIZEBOX),
      m_path(std::move(path)) {
    SetWindowTitle("查看录制");
}

VideoFileReader::Events VideoPlayer::Events() {
    return {
        .opened =
            [this](const VideoInfo& info) {
                // The info is copied into the task, since the reference need not outlive the
                // event.
                CMessageWindow::instance().PostTask(m_window, [this, info] {
                    m_info = info;
                    FitVideo(info);
                    ShowPosition(0);
                });
            },
        .picture =
            [this](ui::Bitmap picture, std::int64_t positionMs) {
                // Only the newest waits: a slow UI thread skips pictures rather than queueing them.
                const bool waiting = m_newest.Exchange(Newest{std::move(picture), positionMs}).has_value();
                if (!waiting)
                    CMessageWindow::instance().PostTask(m_window, [this] { ShowNewest(); });
            },
        .ended =
            [this](std::optional<ReadFailure> failure) {
                CMessageWindow::instance().PostTask(m_window, [this, failure] { OnEnded(failure); });
            },
    };
}

void VideoPlayer::InitWnd() {
    SetIcon(kProgramIconId);
    // Set before Play starts the reader, because the handlers read it on the reader's thread for
    // each task they post.
    m_window = Token();
    m_picture = Find("lab_img");
    m_slider = Find<ui::CSliderUI>("pro_value");
    m_slider->SetMaxValue(kSliderEnd);
    m_slider->On(ui::NotifyType::ValueChanged, [this] { Seek(m_slider->GetValue()); });
    m_time = Find("lab_time");
    m_play = Find<ui::CLabelUI>("btn_play");
    m_play->OnClick([this] { Toggle(); });

    RECT client{};
    GetClientRect(GetHWND(), &client);
    const RECT video = Find("vlay_video")->GetPos();
    // With a client area of 800x640 and a video area of 780x560, 20x80 remains for everything
    // else.
    m_chrome = {ui::Width(client) - ui::Width(video), ui::Height(client) - ui::Height(video)};
    const RECT work = ui::WorkAreaAt(GetWindowRect());
    // The window has not taken the video's size yet, so the first pictures are fitted to what the
    // whole work area could hold.
    m_reader.SetShownBox(BoxFor({ui::Width(work), ui::Height(work)}), GetManager().GetDPI());
    Play();
}

LRESULT VideoPlayer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Sizes from before FitVideo say nothing about the video, and a minimized window reports 0x0,
    // which would shrink the pictures to one pixel.
    if (message == WM_SIZE && m_fitted && wParam != SIZE_MINIMIZED)
        m_reader.SetShownBox(BoxFor({LOWORD(lParam), HIWORD(lParam)}), GetManager().GetDPI());
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void VideoPlayer::OnFinalMessage(HWND window) {
    // Every wait of the reader ends at the stop, so the join is short.
    m_reader.Stop();
    // The kit keeps its named pictures for the process: the last frame, of up to 64 MB, would outlive the player.
    ui::CPaintManagerUI::RemoveImage(kPictureName);
    XBaseUI::OnFinalMessage(window);
}

PictureSize VideoPlayer::BoxFor(SIZE client) const {
    // At least 1, because FitPicture takes a side of 0 or less as no limit and would return the
    // full size.
    return {std::max(1, static_cast<int>(client.cx - m_chrome.cx)),
            std::max(1, static_cast<int>(client.cy - m_chrome.cy))};
}

void VideoPlayer::Toggle() {
    switch (m_state) {
    case State::Stopped:
        return Play();
    case State::Playing:
        m_reader.Pause(true);
        return SetState(State::Paused);
    case State::Paused:
        m_reader.Pause(false);
        return SetState(State::Playing);
    }
}

void VideoPlayer::Play() {
    // Emptied before the reader starts: with a picture left in the slot, the handler would take it
    // for one whose task is on its way and post none.
    m_newest.Exchange(std::nullopt);
    m_reader.Play(m_path);
    SetState(State::Playing);
}

void VideoPlayer::SetState(State state) {
    m_state = state;
    // The table follows the order of the enum: Paused is 2 and picks the third look.
    const StateLook& look = kLooks[static_cast<size_t>(state)];
    m_play->SetText(look.text);
    m_play->SetIcon(look.icon);
}

void VideoPlayer::Seek(int value) {
    // Dragging after the end starts the file again. The seek has to follow, since the reader's
    // Play clears an earlier one; the length is still known from the previous run.
    if (m_state == State::Stopped)
        Play();
    if (!m_info || !m_info->durationMs)
        return m_slider->SetValue(0);
    m_reader.Seek(static_cast<double>(value) / kSliderEnd);
}

void VideoPlayer::FitVideo(const VideoInfo& info) {
    // Only the first opening sizes the window, so a replay leaves the size the user has given it.
    // The flag is set before the resize below, so the size message that follows already reaches
    // the reader.
    if (std::exchange(m_fitted, true))
        return;
    const RECT work = ui::WorkAreaAt(GetWindowRect());
    // A recording is shown at the window's scale, as everything else in it is.
    const SIZE scaled = Scale(SIZE{info.width, info.height});
    // With a work area of 1920x1040 and 20x80 around the picture, the box is 1900x960, and a
    // 1920x1080 video comes to 1706x960.
    const PictureSize picture = FitPicture({static_cast<int>(scaled.cx), static_cast<int>(scaled.cy)},
                                           BoxFor({ui::Width(work), ui::Height(work)}));
    const SIZE smallest = Scale(kSmallest);
    const SIZE client{std::max(picture.width + m_chrome.cx, smallest.cx),
                      std::max(picture.height + m_chrome.cy, smallest.cy)};
    // The sums above are in device pixels, while this call is given unscaled ones.
    ResizeClient(DivScale(client));
    CenterWindow();
    const RECT placed = ui::KeptInside(GetWindowRect(), work);
    SetWindowPos(GetHWND(), nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void VideoPlayer::ShowNewest() {
    std::optional<Newest> newest = m_newest.Exchange(std::nullopt);
    // The slot can be empty when Play has cleared it after the task was posted.
    if (!newest || m_state == State::Stopped)
        return;
    // The picture is already in device pixels; the control is given its size unscaled.
    const SIZE shown = DivScale(SIZE{newest->picture.width, newest->picture.height});
    ui::CPaintManagerUI::AddImage(kPictureName, std::move(newest->picture));
    m_picture->SetBkImage(kPictureName);
    m_picture->SetFixedWidth(static_cast<int>(shown.cx));
    m_picture->SetFixedHeight(static_cast<int>(shown.cy));
    m_picture->Invalidate();
    ShowPosition(newest->positionMs);
}

void VideoPlayer::ShowPosition(std::int64_t positionMs) {
    // Before the file has opened there is no info, which counts the same as a file without a
    // length.
    const std::optional<std::int64_t> duration = m_info ? m_info->durationMs : std::nullopt;
    m_time->SetText(PositionText(duration, positionMs));
    m_slider->SetValue(SliderValueAt(duration, positionMs));
}

void VideoPlayer::OnEnded(std::optional<ReadFailure> failure) {
    // The thread has said its last: the join does not wait.
    m_reader.Stop();
    // The button and slider are reset before the message is shown, so the window behind it already
    // offers to play again.
    SetState(State::Stopped);
    m_slider->SetValue(0);
    if (failure)
        ShowMsgBox(GetHWND(), MsgBoxParam{.text = TextOf(*failure), .title = "错误"});
}

} // namespace recordings
